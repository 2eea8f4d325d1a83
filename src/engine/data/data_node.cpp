/*
 * Reads XML into nodes that own their strings and know their lines. Load fetches the text and
 * hands it to Parse, which lets a Reader run the parser and copy its tree, and then checks the
 * root's name. Mistakes found on the way are thrown as a DataError with the place where they
 * stand.
 */
#include "engine/data/data_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/data/parse.h"
#include "engine/data/resources.h"

namespace {

/// Parses in place, so that every name that the parser hands out points to where it stands in the text.
class Reader {
public:
    Reader(std::string_view xml, const std::string& fileName)
        : buffer(xml), file(std::make_shared<const std::string>(fileName)) {
        // Recorded in ascending order, which the binary search in PlaceAt relies on.
        for (std::size_t i = 0; i < xml.size(); ++i)
            if (xml[i] == '\n') lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
    }

    DataNode Read() {
        pugi::xml_document document;
        // Names can be turned into offsets only while they point into this buffer, so the text is
        // parsed in place and taken as UTF-8, without a conversion into another buffer.
        const auto result =
            document.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw DataError(PlaceAt(result.offset), result.description());
        return Convert(document.document_element());
    }

private:
    DataPlace PlaceAt(std::ptrdiff_t offset) const {
        return {file, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin())};
    }

    DataNode Convert(pugi::xml_node element) const {
        DataNode node{.name = element.name(), .place = PlaceAt(element.name() - buffer.data())};
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const DataPlace place = PlaceAt(attribute.name() - buffer.data());
            // The parser itself lets a repeated attribute through, and Find would only ever see
            // the first.
            if (node.Find(attribute.name()))
                throw DataError(place, fmt::format("\"{}\" stands twice", attribute.name()));
            node.attributes.push_back({attribute.name(), attribute.value(), place});
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(Convert(child));
            } else {
                // Text on both sides of a child element is joined without a gap: "a<b/>c" gives
                // "ac".
                node.text += child.value();
            }
        }
        node.text = std::string(Trimmed(node.text));
        return node;
    }

    std::string buffer;
    // Shared by all places, so that nodes and errors can outlive the reader.
    std::shared_ptr<const std::string> file;
    std::vector<std::ptrdiff_t> lineEnds;
};

}  // namespace

DataError::DataError(const DataPlace& place, const std::string& problem)
    : std::runtime_error(fmt::format("{}:{}: {}", place.file ? *place.file : "data", place.line, problem)) {}

DataNode DataNode::Load(const std::string& file, std::string_view rootName) {
    const auto xml = Resources::Read(file);
    if (!xml) throw DataError({std::make_shared<const std::string>(file), 1}, "the file cannot be read");
    return Parse(*xml, file, rootName);
}

DataNode DataNode::Parse(std::string_view xml, const std::string& file, std::string_view rootName) {
    DataNode root = Reader(xml, file).Read();
    if (!rootName.empty() && root.name != rootName)
        throw DataError(root.place, fmt::format("expected <{}>, not <{}>", rootName, root.name));
    return root;
}

const DataNode::Attribute* DataNode::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const DataNode::Attribute& DataNode::Require(std::string_view attribute) const {
    if (const Attribute* found = Find(attribute)) return *found;
    throw DataError(place, fmt::format("<{}> needs \"{}\"", name, attribute));
}
