#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace blorvik {

/// An element of an XML document, with its attributes and children in order.
struct XmlElement {
    std::string name;
    std::string text{};
    std::vector<std::pair<std::string, std::string>> attributes{};
    std::vector<XmlElement> children{};

    /// Each appends an attribute. Floats get a decimal point and enough digits to read back the same.
    XmlElement& add(std::string_view attribute, int value);
    XmlElement& add(std::string_view attribute, float value);
    XmlElement& add(std::string_view attribute, bool value);

    /// `T` is int, float or bool. Nothing when the value is missing, does not parse whole, or is not finite.
    template <class T>
    std::optional<T> get(std::string_view attribute) const;
    std::optional<int> textAsInt() const;

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
};

/// Writes a file of the data folder: indented UTF-8 without a declaration. False, with an error logged, on failure.
bool writeXml(std::string_view fileName, const XmlElement& root);

/// Reads the root of a file of the data folder. A file that `isSound` rejects counts as damaged, like one that does
/// not parse: it is set aside and nothing is read. Its backup may be from another game altogether.
std::optional<XmlElement> readXml(std::string_view fileName, const std::function<bool(const XmlElement&)>& isSound);

}  // namespace blorvik
