#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An element of a parsed XML document, with everything below it.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    /// All the text inside the element, that of its children included, with entities decoded.
    std::string text;
    std::vector<XmlElement> children;

    std::optional<std::string_view> Attribute(std::string_view attribute) const;
    /// The elements of that name at any depth below this one, in document order.
    std::vector<const XmlElement*> Descendants(std::string_view wanted) const;
};

/// The root element of a document. Throws XmlError, which gives the line.
XmlElement ParseXml(std::string_view text);

}  // namespace engine
