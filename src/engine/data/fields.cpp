/*
 * Connects named fields of components and records with their text in data. A FieldList holds a
 * name, an address and a set of type-specific operations for each field; Read looks up every
 * attribute and child element by name and lets the operations do the conversion. References are
 * followed step by step through FieldContext, and copying a list redirects them to the copied
 * tree. The codecs at the end parse vectors, colours and curves.
 */
#include "engine/data/fields.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/type_name.h"
#include "engine/data/templates.h"

namespace {

// Searches below the starting object first, then below each object above it in turn, so a match in
// the smallest surrounding subtree wins.
Ref<SceneObject> Nearest(const SceneObject& from, std::string_view name) {
    for (const SceneObject* scope = &from; scope; scope = scope->Above())
        if (auto found = scope->FindDescendant(name)) return found;
    return {};
}

Ref<SceneObject> FollowStep(SceneObject& from, std::string_view step) {
    if (step == ".") return from;
    if (step == "..") return from.Above();
    return step.starts_with('#') ? Nearest(from, step.substr(1)) : from.Find(step);
}

}  // namespace

SceneObject& FieldContext::Resolve(std::string_view path) const {
    Ref<SceneObject> found = object;
    if (found && path.starts_with('/'))
        while (found->Above()) found = found->Above();
    for (const std::string_view step : Split(path, "/")) {
        // A template replaces whatever was found so far, so this step works without a starting
        // object: "@Lantern/Flame" goes to the template and then to its "Flame".
        if (step.starts_with('@')) {
            found = Templates::Get(std::string(step.substr(1)));
        } else if (found) {
            // Once a step finds nothing, later ordinary steps are skipped and the path ends in the
            // error below.
            found = FollowStep(*found, step);
        }
    }
    if (!found) throw std::invalid_argument(fmt::format("there is no object \"{}\"", path));
    return *found;
}

FieldList& FieldList::Add(const char* name, void* value, const Operations& operations) {
    // Only addresses are stored, so the value and the name must outlive the list.
    fields.push_back({name, value, &operations});
    return *this;
}

void FieldList::Read(const DataNode& node, const FieldContext& context) const {
    for (const auto& attribute : node.attributes) {
        // The look-up throws with the place already named, so only the conversion needs Blame.
        const Field& field = Named(attribute.name, node, attribute.place);
        attribute.place.Blame([&] { field.operations->read(field.value, attribute.value, context); });
    }
    for (const DataNode& child : node.children) {
        const Field& field = Named(child.name, node, child.place);
        child.place.Blame([&] { field.operations->readNode(field.value, child, context); });
    }
    if (!node.text.empty()) throw DataError(node.place, fmt::format("<{}> takes no text", node.name));
}

// Fields are paired by index, so both lists must name the same fields in the same order. The
// values are assigned first, since the references among them still point into the original tree
// until Remap replaces those that have a copy.
void FieldList::CopyFrom(const FieldList& other, const CloneMap& copies) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i].operations->assign(fields[i].value, other.fields[i].value);
    Remap(copies);
}

void FieldList::Remap(const CloneMap& copies) const {
    for (const Field& field : fields) field.operations->remap(field.value, copies);
}

const FieldList::Field& FieldList::Named(const std::string& name, const DataNode& node, const DataPlace& place) const {
    for (const Field& field : fields)
        if (name == field.name) return field;

    // The message lists the valid names, so that a misspelt one is easily put right.
    std::string known;
    for (const Field& field : fields) known += fmt::format(" {}", field.name);
    throw DataError(place, fmt::format("<{}> has no field \"{}\"; it has:{}", node.name, name, known));
}

void detail::ThrowNeedsElement() {
    throw std::invalid_argument("this field is written as an element, not as an attribute");
}

void detail::ThrowLacksComponent(const SceneObject& object, const std::type_info& type) {
    throw std::invalid_argument(fmt::format("\"{}\" has no {}", object.Path(), TypeName(type)));
}

const std::string& detail::PlainValue(const DataNode& node) {
    const DataNode::Attribute* value = node.Find("value");
    // One attribute is allowed if it is "value", otherwise none: <speed>3</speed> and <speed
    // value="3"/> both pass, but a further attribute or a child element does not.
    if (!node.children.empty() || node.attributes.size() > (value ? 1 : 0))
        throw DataError(node.place, fmt::format("<{}> takes a text or a \"value\", and nothing else", node.name));
    return value ? value->value : node.text;
}

Vec2 FieldCodec<Vec2>::Parse(std::string_view text) {
    const std::vector<float> numbers = ParseFloats(text);
    if (numbers.empty() || numbers.size() > 2) ThrowUnexpected(text, "one or two numbers");
    // A single number is both front and back, so "2" gives (2, 2).
    return {numbers.front(), numbers.back()};
}

Color FieldCodec<Color>::Parse(std::string_view text) {
    std::vector<float> channels;
    if (text.starts_with('#')) {
        // Each pair of hexadecimal digits is one channel: "#ffc83d" gives 255, 200 and 61, or
        // about 1, 0.78 and 0.24. Both digits must be consumed, so "#fff" fails at its lone last
        // digit.
        for (std::string_view rest = text.substr(1); !rest.empty(); rest.remove_prefix(2)) {
            unsigned level = 0;
            // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given
            if (rest.size() < 2 || std::from_chars(rest.data(), rest.data() + 2, level, 16).ptr != rest.data() + 2)
                ThrowUnexpected(text, "a colour");
            channels.push_back(static_cast<float>(level) / 255);
        }
    } else {
        channels = ParseFloats(text);
    }
    // Three channels, in either notation, mean full opacity.
    if (channels.size() == 3) channels.push_back(1);
    if (channels.size() != 4) ThrowUnexpected(text, "a colour");
    return {channels[0], channels[1], channels[2], channels[3]};
}

Curve FieldCodec<Curve>::Parse(std::string_view text) {
    // Text without a colon is the name of an ease: "out" makes a curve from 0 at time 0 to 1 at
    // time 1, with the ease on the second key.
    if (text.find(':') == std::string_view::npos) return {{{0, 0}, {1, 1, ParseEnum<Ease>(text)}}};

    Curve curve;
    for (const std::string_view key : Split(text, ";")) {
        const auto words = Split(key, ": ");
        // "0.5: 1 out" splits into time 0.5, value 1 and ease "out"; with two words the ease is
        // linear.
        if (words.size() != 2 && words.size() != 3) ThrowUnexpected(key, "a key such as \"0.5: 1 out\"");
        const float time = ParseFloat(words[0]);
        // Keys must be in order of time, though two may share the same time.
        if (!curve.keys.empty() && time < curve.keys.back().time) ThrowUnexpected(key, "later than the key before it");
        curve.keys.push_back(
            {time, ParseFloat(words[1]), words.size() == 3 ? ParseEnum<Ease>(words[2]) : Ease::Linear});
    }
    return curve;
}
