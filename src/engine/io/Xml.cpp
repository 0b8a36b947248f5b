#include "engine/io/Xml.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {
namespace {

XmlElement Convert(const pugi::xml_node& node) {
    XmlElement element{.name = node.name()};
    for (const auto& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.text += element.children.emplace_back(Convert(child)).text;
        } else {
            element.text += child.value();
        }
    }
    return element;
}

void Collect(const XmlElement& parent, std::string_view wanted, std::vector<const XmlElement*>& found) {
    for (const XmlElement& child : parent.children) {
        if (child.name == wanted) found.push_back(&child);
        Collect(child, wanted, found);
    }
}

}  // namespace

std::optional<std::string_view> XmlElement::Attribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return value;
    }
    return std::nullopt;
}

std::vector<const XmlElement*> XmlElement::Descendants(std::string_view wanted) const {
    std::vector<const XmlElement*> found;
    Collect(*this, wanted, found);
    return found;
}

XmlElement ParseXml(std::string_view text) {
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw XmlError(fmt::format("Bad XML in line {}: {}", line, result.description()));
    }
    return Convert(document.document_element());
}

}  // namespace engine
