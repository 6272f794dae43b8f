#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace blorvik {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

/// A Java call that failed: an unknown class or member, wrong arguments, or an exception on the Java side.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument or a result of a Java call; empty for `void`.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(int number) : value_(number) {}
    JavaValue(std::string text) : value_(std::move(text)) {}
    JavaValue(const char* text) : value_(text) {}
    JavaValue(JavaRef object) : value_(std::move(object)) {}

    /// Each throws JavaError when the value is of another kind, or is a null object.
    int number() const;
    const std::string& text() const;
    const JavaRef& object() const;

private:
    std::variant<std::monostate, int, std::string, JavaRef> value_;
};

using JavaArguments = std::initializer_list<JavaValue>;

/// An object on the Java side.
class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual JavaValue call(std::string_view method, JavaArguments arguments = {}) = 0;
};

/// The way to the app's Android side. Classes go by their full names; every call may throw JavaError.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Null when the app has none.
    virtual JavaRef currentActivity() = 0;

    virtual JavaRef create(std::string_view className, JavaArguments arguments = {}) = 0;
    virtual JavaValue callStatic(std::string_view className, std::string_view method, JavaArguments arguments = {}) = 0;
    virtual JavaValue staticField(std::string_view className, std::string_view field) = 0;
};

}  // namespace blorvik
