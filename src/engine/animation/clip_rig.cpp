/*
 * Turns the tracks of clips into writes on scene objects. Calls such as Pose and Settle take their
 * links from LinksOf, which on a clip's first use resolves its tracks through Connect, FindChannel
 * and Share. A link evaluates its curve at the given time, and its channel writes the result to a
 * transform, a component's number, a picture or a sequence. Channels are shared between clips and
 * keep the value first found, which Rest and relative tracks build on. For a blend, BeginFade
 * comes before AimFade, and Fade before Pose, whose writes then win.
 */
#include "engine/animation/clip_rig.h"

#include <fmt/core.h>

#include "engine/animation/animatable.h"
#include "engine/base/log.h"
#include "engine/draw/drawable.h"

namespace {

using Property = ClipTrack::Property;

// Whatever is not red, green or blue ends up at alpha, which is how Opacity gets there. The
// pointer leads into the component that owns the colour, so it is good only while that component
// lives.
float* ColorMember(Color& color, Property property) {
    return property == Property::Red     ? &color.r
           : property == Property::Green ? &color.g
           : property == Property::Blue  ? &color.b
                                         : &color.a;
}

// The DataError is built only for its text and not thrown, so a fault names its place just as a
// data error does.
std::string Fault(const ClipTrack& track, const AnimationClip& clip, const SceneObject& root) {
    return DataError(track.place, fmt::format(R"(the clip "{}" finds nothing to move at "{}/{}")", clip.Name(),
                                              root.Path(), track.path))
        .what();
}

}  // namespace

// Leans on the order of the enumerators: those up to ScaleY belong to the transform, which, like
// the active flag, needs only the object. The rest also need their component, as member and driven
// point into it.
bool ClipRig::Channel::IsAlive() const {
    return object && (property <= Property::ScaleY || property == Property::Active || component);
}

float ClipRig::Channel::Read() const {
    switch (property) {
        case Property::X:
            return object->LocalPosition().x;
        case Property::Y:
            return object->LocalPosition().y;
        case Property::Rotation:
            return object->LocalRotation();
        case Property::ScaleX:
            return object->LocalScale().x;
        case Property::ScaleY:
            return object->LocalScale().y;
        case Property::Active:
            return object->ActiveSelf() ? 1 : 0;
        default:
            // Picture and Progress channels have no member and read as 0; their state is kept in
            // restPicture and progress instead.
            return member ? *member : 0;
    }
}

void ClipRig::Channel::Write(float value) {
    switch (property) {
        case Property::X: {
            object->SetLocalPosition({value, object->LocalPosition().y});
            return;
        }
        case Property::Y: {
            object->SetLocalPosition({object->LocalPosition().x, value});
            return;
        }
        case Property::Rotation: {
            object->SetLocalRotation(value);
            return;
        }
        case Property::ScaleX: {
            object->SetLocalScale({value, object->LocalScale().y});
            return;
        }
        case Property::ScaleY: {
            object->SetLocalScale({object->LocalScale().x, value});
            return;
        }
        case Property::Active: {
            object->SetActive(value != 0);
            return;
        }
        case Property::Progress:
            // A sequence hears only of changes, so a clip that holds its last value does not call
            // it again every frame.
            if (std::exchange(progress, value) != value) driven->OnSequenceFrame(value);
            return;
        case Property::Value:
            *member = value;
            return;
        default:
            *member = Clamp01(value);
    }
}

// A relative track builds on the channel's rest value. For the properties from ScaleX to Opacity
// the curve is a factor: a rest of 0.5 and a curve value of 2 give 1. For the others it is an
// offset: a rest of 100 and a value of 20 give 120.
float ClipRig::Link::ValueAt(float time) const {
    const float value = track->curve.Evaluate(time);
    if (!relative) return value;
    const bool multiplies = track->property >= Property::ScaleX && track->property <= Property::Opacity;
    return multiplies ? channel->rest * value : channel->rest + value;
}

// A picture track's curve value, cut to a whole number, is the index into its pictures. A sequence
// is left alone until the time of its first key. Of the rest, a channel that cannot blend takes
// its full value at once, whatever the weight.
void ClipRig::Link::Apply(float time, float weight) const {
    if (!channel->IsAlive()) return;
    if (track->property == Property::Picture)
        channel->Show(track->pictures[static_cast<size_t>(track->curve.Evaluate(time))]);
    else if (track->property != Property::Progress || time >= track->curve.keys.front().time)
        channel->Write(channel->Blends() ? Lerp(channel->fadeFrom, ValueAt(time), weight) : ValueAt(time));
}

void ClipRig::Channel::Show(const Picture& picture) const {
    static_cast<Drawable&>(*component).SetPicture(picture);  // NOLINT(*-static-cast-downcast): bound to a Drawable
}

std::vector<std::string> ClipRig::Faults(const AnimationClip& clip) {
    std::vector<std::string> faults;
    for (const ClipTrack& track : clip.Data().tracks) {
        // Connect may add channels here, but Share returns the known ones, so asking for faults
        // twice adds nothing the second time.
        if (track.optional || !Connect(track).empty()) continue;
        std::string fault = Fault(track, clip, *root);
        // Tracks from the same place with the same path give the same text; neighbours like that
        // are reported once.
        if (faults.empty() || faults.back() != fault) faults.push_back(std::move(fault));
    }
    return faults;
}

void ClipRig::Pose(const AnimationClip& clip, float time, float weight) {
    for (const Link& link : LinksOf(clip)) link.Apply(time, weight);
}

void ClipRig::Settle(const AnimationClip& clip, float time) {
    for (const Link& link : LinksOf(clip))
        if (link.channel->property != Property::Progress && !SwitchesRoot(*link.channel)) link.Apply(time, 1);
}

void ClipRig::Rest() {
    // By index, as a callback that a write sets off may add channels.
    for (size_t i = 0; i < channels.size(); ++i) {  // NOLINT(modernize-loop-convert): as said above
        // The reference stays good while callbacks add channels, since growing a deque at its end
        // does not move its elements.
        Channel& channel = channels[i];
        if (!channel.IsAlive() || channel.property == Property::Progress || SwitchesRoot(channel)) continue;
        if (channel.property == Property::Picture)
            channel.Show(channel.restPicture);
        else
            channel.Write(channel.rest);
    }
}

void ClipRig::BeginFade(const AnimationClip& clip) {
    // Called for its effect: binding the clip creates its channels, so that the loop below covers
    // them as well.
    LinksOf(clip);
    for (Channel& channel : channels)
        if (channel.IsAlive()) channel.fadeFrom = channel.Read();
}

// Whatever was moved since BeginFade, by Rest for instance, now has a fadeTo that differs from its
// fadeFrom. Fade skips channels where the two are equal, so things that nobody moved are not
// written.
void ClipRig::AimFade() {
    for (Channel& channel : channels)
        if (channel.IsAlive()) channel.fadeTo = channel.Read();
}

// Halfway between 10 and 30, at a weight of 0.5, it writes 20. This includes channels that the new
// clip drives, so a Pose in the same frame has to come after it.
void ClipRig::Fade(float weight) {
    for (Channel& channel : channels)
        if (channel.Blends() && channel.fadeFrom != channel.fadeTo && channel.IsAlive())
            channel.Write(Lerp(channel.fadeFrom, channel.fadeTo, weight));
}

void ClipRig::StartSequence(const AnimationClip& clip) {
    for (const Link& link : LinksOf(clip)) {
        if (!link.channel->driven || !link.channel->IsAlive()) continue;
        // Forgets the last value given, or a new run that begins with the value on which the
        // former one ended would not reach the sequence.
        link.channel->progress = -1;
        link.channel->driven->OnSequenceStart();
    }
}

void ClipRig::StopSequence(const AnimationClip& clip) {
    for (const Link& link : LinksOf(clip))
        if (link.channel->driven && link.channel->IsAlive()) link.channel->driven->OnSequenceStop();
}

bool ClipRig::SwitchesRoot(const Channel& channel) const {
    return channel.property == Property::Active && channel.object == root;
}

// Follows a clip's paths once and keeps the result, even an empty one. Faults are therefore logged
// once per clip, and an object that appears under a path later is not picked up.
const std::vector<ClipRig::Link>& ClipRig::LinksOf(const AnimationClip& clip) {
    for (const Binding& binding : bindings)
        if (binding.clip == clip) return binding.links;

    std::vector<Link> links;
    bool complete = true;
    for (const ClipTrack& track : clip.Data().tracks) {
        const std::vector<Link> connected = Connect(track);
        // An optional track may find nothing without making the clip incomplete.
        complete = complete && (track.optional || !connected.empty());
        links.insert(links.end(), connected.begin(), connected.end());
    }
    if (!complete)
        for (const std::string& fault : Faults(clip)) Log::Error("{}", fault);
    bindings.push_back({clip, std::move(links)});
    return bindings.back().links;
}

// One track usually gives one link; none means that nothing was found. An empty path stands for
// the root itself.
std::vector<ClipRig::Link> ClipRig::Connect(const ClipTrack& track) {
    const Ref<SceneObject> target = track.path.empty() ? root : root->Find(track.path);
    if (!target) return {};
    if (const auto channel = FindChannel(*target, track)) return {{&track, Share(*channel), track.relative}};

    // An object that shows nothing itself fades as a group: each drawable below it, from its own opacity.
    std::vector<Link> links;
    // These links are relative whatever the track says, so differences between the drawables
    // survive: at a curve value of 0.5, one that rests at 0.8 shows 0.4 and one that rests at 1
    // shows 0.5.
    if (track.property == Property::Opacity)
        for (const auto& drawable : target->GetComponentsInChildren<Drawable>(Search::WithInactive))
            links.push_back({&track, Share({track.property, target, drawable, &drawable->color.a}), true});
    return links;
}

std::optional<ClipRig::Channel> ClipRig::FindChannel(SceneObject& object, const ClipTrack& track) {
    const Property property = track.property;
    const Ref<SceneObject> owner(&object);
    if (property <= Property::ScaleY || property == Property::Active) return Channel{property, owner};

    if (property == Property::Progress) {
        const auto driven = object.GetComponent<ISequenceClip>();
        if (!driven) return std::nullopt;
        return Channel{.property = property, .object = owner, .component = driven.As<Component>(), .driven = &*driven};
    }
    // Components that offer the value themselves come first, so one with its own "opacity" is
    // preferred to the alpha of a Drawable. A Value track has no such fallback.
    if (property == Property::Value || property == Property::Opacity) {
        for (const auto& animatable : object.GetComponents<IAnimatable>())
            if (float* member = animatable->AnimatedValue(property == Property::Value ? track.valueName : "opacity"))
                return Channel{property, owner, animatable.As<Component>(), member};
    }
    const auto drawable = object.GetComponent<Drawable>();
    if (!drawable || property == Property::Value) return std::nullopt;
    if (property != Property::Picture)
        return Channel{property, owner, drawable, ColorMember(drawable->color, property)};
    return Channel{.property = property, .object = owner, .component = drawable, .restPicture = drawable->GetPicture()};
}

// Finds the channel that already stands for the same number, or adds one. Links keep the returned
// pointer, so channels must not be removed or moved. A member's address may be used again after
// its component is gone, hence the check that the known channel is alive.
ClipRig::Channel* ClipRig::Share(Channel channel) {
    for (Channel& known : channels)
        if (known.property == channel.property &&
            (channel.member ? known.member == channel.member && known.IsAlive() : known.object == channel.object))
            return &known;
    // Only a new channel reads its rest. If one clip has moved X from 0 to 40 when a second one
    // binds to it, the rest remains 0.
    channel.rest = channel.fadeFrom = channel.fadeTo = channel.Read();
    return &channels.emplace_back(std::move(channel));
}
