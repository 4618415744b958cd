/*
 * Reads a material from JSON, starting from the defaults of `Material`. `RejectUnknown` follows
 * the last field, since it can tell a stray key only once all the known ones have been named.
 */
#include "engine/render/Material.h"

namespace engine {

Material Material::FromJson(const Json& json) {
    Material material;
    Fields fields(json);
    fields("color", material.color)("coat", material.coat)("rim", material.rim);
    fields("glow", material.glow)("gloss", material.gloss)("blend", material.blend);
    fields("texture", material.texture)("tileSize", material.tileSize);
    fields("textureBlack", material.textureBlack)("textureWhite", material.textureWhite);
    fields("flowColor", material.flowColor).RejectUnknown();
    fields.Check(material.tileSize > 0, "tileSize is above 0");
    return material;
}

}  // namespace engine
