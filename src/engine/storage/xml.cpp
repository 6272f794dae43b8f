/*
 * Converts between trees of XmlElement and XML text, with pugixml doing the parsing and printing
 * and the data folder the file access. Writing copies the tree into a pugixml document node by
 * node; reading copies it back the same way and then lets the caller's check decide whether it
 * counts. Attribute values stay strings in the tree, and the typed add and get convert them.
 */
#include "engine/storage/xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "engine/storage/data_folder.h"
#include "engine/storage/record.h"

namespace blorvik {
namespace {

/// Keeps a damaged file from exhausting the stack.
constexpr int kMaxDepth = 32;

template <class T>
std::optional<T> parseValue(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        // Only the two words that add writes are accepted; "1" or "True" gives nothing.
        if (text != "true" && text != "false") return std::nullopt;
        return text == "true";
    } else {
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // from_chars stops at the first character that does not fit, so "12px" leaves stop short
        // of end and is refused. It also accepts "inf" and "nan" for a float, which isfinite turns
        // away.
        if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
        return value;
    }
}

void appendElement(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Assigning a text creates a text node, even for an empty string, so an element without text
    // is skipped.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) appendElement(node, child);
}

bool readElement(pugi::xml_node node, XmlElement& element, int depth) {
    // The root has depth 0, so 33 levels pass and one more fails the whole read.
    if (depth > kMaxDepth) return false;
    element.name = node.name();
    // Takes the first run of text only; text that follows it after a child element is not kept.
    element.text = node.text().get();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        // The child is appended before it is filled, so a failure leaves a partial tree that the
        // caller has to discard.
        if (!readElement(child, element.children.emplace_back(), depth + 1)) return false;
    }
    return true;
}

}  // namespace

XmlElement& XmlElement::add(std::string_view attribute, int value) {
    attributes.emplace_back(attribute, std::to_string(value));
    return *this;
}

XmlElement& XmlElement::add(std::string_view attribute, float value) {
    attributes.emplace_back(attribute, floatText(value));
    return *this;
}

XmlElement& XmlElement::add(std::string_view attribute, bool value) {
    attributes.emplace_back(attribute, value ? "true" : "false");
    return *this;
}

template <class T>
std::optional<T> XmlElement::get(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        // The first attribute of that name decides, even if its value does not parse.
        if (key == attribute) return parseValue<T>(value);
    }
    return std::nullopt;
}

// The template's body is visible only in this source file, so each type that callers use needs an
// instantiation here.
template std::optional<int> XmlElement::get(std::string_view) const;
template std::optional<float> XmlElement::get(std::string_view) const;
template std::optional<bool> XmlElement::get(std::string_view) const;

std::optional<int> XmlElement::textAsInt() const {
    return parseValue<int>(text);
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    // The pointer leads into children and goes stale when that vector grows.
    return found == children.end() ? nullptr : &*found;
}

bool writeXml(std::string_view fileName, const XmlElement& root) {
    pugi::xml_document document;
    appendElement(document, root);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return dataFolder().write(fileName, text.view());
}

std::optional<XmlElement> readXml(std::string_view fileName, const std::function<bool(const XmlElement&)>& isSound) {
    XmlElement root;
    const auto parse = [&](std::string_view text) {
        pugi::xml_document document;
        // readElement appends to what it is given, so every attempt has to start from an empty
        // root.
        root = {};
        // Trimming lets textAsInt accept a number with spaces or line breaks around it. isSound
        // runs last and sees only a completely read tree.
        return document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata) &&
               readElement(document.document_element(), root, 0) && isSound(root);
    };
    const bool found = dataFolder().read(fileName, parse, DataFolder::Backup::Ignore);
    return found ? std::optional(std::move(root)) : std::nullopt;
}

}  // namespace blorvik
