/*
 * Checked readers for the variant inside a JavaValue: each returns the value if it holds the asked
 * kind and throws JavaError otherwise, with no conversion between kinds.
 */
#include "platform/device/java_bridge.h"

namespace blorvik {

int JavaValue::number() const {
    if (const int* number = std::get_if<int>(&value_)) return *number;
    throw JavaError("expected a number");
}

const std::string& JavaValue::text() const {
    if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
    throw JavaError("expected a text");
}

// A null JavaRef counts as no object, so callers may dereference the result without a test of
// their own.
const JavaRef& JavaValue::object() const {
    if (const JavaRef* object = std::get_if<JavaRef>(&value_); object && *object) return *object;
    throw JavaError("expected an object");
}

}  // namespace blorvik
