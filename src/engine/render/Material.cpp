#include "engine/render/Material.h"

namespace engine {

Material Material::FromJson(const Json& json) {
    Material material;
    Fields fields(json);
    fields("color", material.color)("coat", material.coat)("rim", material.rim);
    fields("glow", material.glow)("gloss", material.gloss)("blend", material.blend);
    fields("texture", material.texture)("tileSize", material.tileSize);
    fields("textureBlack", material.textureBlack)("textureWhite", material.textureWhite);
    fields("flowColor", material.flowColor)("flowAxis", material.flowAxis).RejectUnknown();
    fields.Check(material.tileSize > 0 && material.flowAxis != Zero, "tileSize and flowAxis cannot be 0");
    return material;
}

}  // namespace engine
