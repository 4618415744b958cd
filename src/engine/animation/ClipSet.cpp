/*
 * Reads a rig's clips from JSON, in the order they are written. Each clip first copies the clips
 * it is like, then applies its own settings, then its own tracks, so the later step wins. Tracks
 * refer to parts by an index into one channel list, which grows as new names turn up and is shared
 * by the whole set.
 */
#include "engine/animation/ClipSet.h"

#include <algorithm>

namespace engine {
namespace {

/// The index of the channel that a track's key names, such as "armL.rot".
int FindOrAddChannel(ClipSet& set, const std::string& key, const Json& track) {
    using enum ClipSet::Property;
    // The last dot counts, so "arm.L.rot" moves the part "arm.L". With ".rot" the part's name is
    // empty, which Animation::Bind takes as the figure's own object.
    const auto dot = key.rfind('.');
    const std::string property = key.substr(dot + 1);
    if (property != "pos" && property != "rot" && property != "scale")
        track.Fail("a track's name ends in .pos, .rot or .scale");

    const ClipSet::Channel channel{key.substr(0, dot), property == "pos"   ? Position
                                                       : property == "rot" ? Rotation
                                                                           : Scale};
    // For a new channel this is the old size of the list, which is the place it is about to get.
    const auto index = std::ranges::find(set.channels, channel) - set.channels.begin();
    if (index == std::ssize(set.channels)) set.channels.push_back(channel);
    return static_cast<int>(index);
}

void SetTrack(AnimationClip& clip, AnimationClip::Track track) {
    // Keeps one track per channel, so that a clip's own track replaces an inherited one.
    std::erase_if(clip.tracks, [&](const auto& old) { return old.channel == track.channel; });
    clip.tracks.push_back(std::move(track));
}

void Inherit(AnimationClip& clip, const ClipSet& set, const Json& name) {
    // Finds finished clips only, as a clip joins the set after it has been read; a clip can't
    // inherit from itself.
    const auto model = std::ranges::find(set.clips, name.Text(), &AnimationClip::name);
    if (model == set.clips.end()) name.Fail("there is no earlier clip \"" + name.Text() + "\"");
    clip.length = model->length;
    clip.wrap = model->wrap;
    clip.sound = model->sound;
    // The curves are copied as built: another blend or wrap in the inheriting clip doesn't reshape
    // them.
    for (const auto& track : model->tracks) SetTrack(clip, track);
}

AnimationClip ReadClip(ClipSet& set, const std::string& name, const Json& json) {
    std::vector<Json::Member> settings, tracks;
    for (const auto& member : json.Members())
        (member.first.find('.') == std::string::npos ? settings : tracks).push_back(member);

    AnimationClip clip{name};
    const Json record = Json::MakeRecord(std::move(settings), json.Place());
    Fields fields(record);
    std::optional<Json> like;
    fields("like", like);
    if (like)
        for (const Json& model : like->Items()) Inherit(clip, set, model);

    KeyBlend blend = KeyBlend::Smooth;
    fields("length", clip.length)("wrap", clip.wrap)("sound", clip.sound)("blend", blend).RejectUnknown();
    fields.Check(clip.length > 0, "a clip's length is above 0");
    // Comes last, because the curves depend on the final blend and wrap.
    for (const auto& [key, keys] : tracks)
        SetTrack(clip, {FindOrAddChannel(set, key, keys), {keys, blend, clip.wrap == WrapMode::Loop}});
    return clip;
}

}  // namespace

ClipSet ClipSet::FromJson(const Json& json) {
    ClipSet set;
    for (const auto& [name, clip] : json.Members()) set.clips.push_back(ReadClip(set, name, clip));
    return set;
}

}  // namespace engine
