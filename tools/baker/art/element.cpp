#include "baker/art/element.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <glib.h>

namespace Tarvo {
namespace {

/// The elements whose end tags are still to come, outermost first.
using OpenElements = std::vector<Element>;

void OnStart(GMarkupParseContext*, const char* name, const char** keys, const char** values,
             void* open, GError**) {
    Element element{.name = name};
    for (; *keys; ++keys, ++values) element.attributes[*keys] = *values;
    static_cast<OpenElements*>(open)->push_back(std::move(element));
}

void OnEnd(GMarkupParseContext*, const char*, void* data, GError**) {
    auto& open = *static_cast<OpenElements*>(data);
    Element element = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(element));
}

void OnText(GMarkupParseContext*, const char* text, gsize length, void* open, GError**) {
    const std::string run(text, length);
    if (run.find_first_not_of(" \t\r\n") == std::string::npos) return;
    static_cast<OpenElements*>(open)->back().children.push_back({.text = run});
}

std::string Escape(const std::string& text) {
    g_autofree char* escaped = g_markup_escape_text(text.c_str(), -1);
    return escaped;
}

}  // namespace

Element Element::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    const std::string xml(std::istreambuf_iterator<char>(stream), {});

    OpenElements open(1);
    const GMarkupParser parser{OnStart, OnEnd, OnText};
    g_autoptr(GMarkupParseContext) context =
        g_markup_parse_context_new(&parser, {}, &open, nullptr);
    g_autoptr(GError) error = nullptr;
    if (!g_markup_parse_context_parse(context, xml.data(), std::ssize(xml), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error->message));
    }
    if (open.front().children.empty()) {
        throw std::runtime_error(fmt::format("{}: holds no element", file.string()));
    }
    return std::move(open.front().children.front());
}

std::string Element::Attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

const Element* Element::Find(const std::string& id) const {
    if (Attribute("id") == id) return this;
    for (const Element& child : children) {
        if (const Element* found = child.Find(id)) return found;
    }
    return nullptr;
}

std::string Element::ToXml() const {
    if (name.empty()) return Escape(text);
    std::string xml = "<" + name;
    for (const auto& [key, value] : attributes)
        xml += fmt::format(" {}=\"{}\"", key, Escape(value));
    xml += '>';
    for (const Element& child : children) xml += child.ToXml();
    return xml + "</" + name + ">";
}

}  // namespace Tarvo
