#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Tarvo {

/// A node of an XML document. A node without a name is a run of text.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string text;

    /// Reads a file's root element. Throws, naming the file, if it is missing or malformed.
    static Element Load(const std::filesystem::path& file);

    /// The attribute's value, or an empty text.
    std::string Attribute(const std::string& key) const;
    /// This element or the first descendant with that id, or null.
    const Element* Find(const std::string& id) const;
    std::string ToXml() const;
};

}  // namespace Tarvo
