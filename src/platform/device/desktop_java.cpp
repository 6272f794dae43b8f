/*
 * Answers Java calls by comparing class and member names and acting on the desktop device instead
 * of a JVM. Objects made here are small C++ structs held by shared pointer, which callers pass
 * back as arguments, where they are recognised by their C++ type. A share goes through an Intent
 * that is filled by successive calls and then given to the activity's startActivity; a toast is
 * made by makeText and appears on `show`. Any name or argument that finds no match ends in a
 * JavaError.
 */
#include "platform/device/desktop_java.h"

#include <fmt/format.h>

#include "platform/device/desktop_device.h"

namespace blorvik {
namespace {

constexpr std::string_view kStringClass = "java.lang.String";
constexpr std::string_view kToastClass = "android.widget.Toast";
constexpr std::string_view kIntentClass = "android.content.Intent";
constexpr std::string_view kWatchdogClass = "ANRSupervisor";

// These two are plain C strings because a JavaValue converts implicitly from `const char*`, but
// not from a string_view, and staticField returns them directly.
constexpr const char* kSendAction = "android.intent.action.SEND";
constexpr const char* kTextExtra = "android.intent.extra.TEXT";
// Handed out by staticField as LENGTH_SHORT and compared again in makeText, so both ends must use
// this constant.
constexpr int kShortToast = 0;
constexpr float kShortToastSeconds = 2;
constexpr float kLongToastSeconds = 3.5F;

// Being noreturn lets functions such as create and staticField end with this call and no return
// statement.
[[noreturn]] void throwUnknown(std::string_view className, std::string_view member) {
    throw JavaError(fmt::format("{} has no member {}", className, member));
}

// The reference points into the caller's argument list, so it is good only for the duration of the
// call.
const JavaValue& argument(JavaArguments arguments, std::size_t index) {
    if (index >= arguments.size()) throw JavaError("too few arguments");
    return arguments.begin()[index];
}

// A value that holds no object, or a null one, already throws in `object()`, so the cast gets a
// real pointer and yields null only for another class. The argument's JavaRef keeps owning the
// result.
template <class T>
const T& objectArgument(JavaArguments arguments, std::size_t index) {
    const auto* object = dynamic_cast<const T*>(argument(arguments, index).object().get());
    if (!object) throw JavaError("an argument is of the wrong class");
    return *object;
}

// Carries text between calls. It offers no methods, so callers can only pass it on, as makeText
// expects for its second argument.
struct String final : JavaObject {
    std::string text;

    explicit String(std::string value) : text(std::move(value)) {}
    JavaValue call(std::string_view method, JavaArguments /*arguments*/) override {
        throwUnknown(kStringClass, method);
    }
};

// Keeps its own copy of the text, so the String it came from may be gone by the time `show` is
// called. The device is held by reference and must outlive it.
struct Toast final : JavaObject {
    DesktopDevice& device;
    std::string text;
    float seconds;

    Toast(DesktopDevice& on, std::string line, float duration) : device(on), text(std::move(line)), seconds(duration) {}
    JavaValue call(std::string_view method, JavaArguments /*arguments*/) override {
        if (method != "show") throwUnknown(kToastClass, method);
        device.showToast(text, seconds);
        return {};
    }
};

// Collects what the setters give it; nothing is checked until startActivity reads the fields.
struct Intent final : JavaObject {
    std::string action;
    std::string type;
    std::string text;

    JavaValue call(std::string_view method, JavaArguments arguments) override {
        if (method == "setAction") {
            action = argument(arguments, 0).text();
        } else if (method == "setType") {
            type = argument(arguments, 0).text();
        } else if (method == "putExtra") {
            // An extra under another key is accepted and dropped, without its value being looked
            // at.
            if (argument(arguments, 0).text() == kTextExtra) text = argument(arguments, 1).text();
        } else {
            throwUnknown(kIntentClass, method);
        }
        // The setters answer with an empty value, so calls cannot be chained on their result.
        return {};
    }
};

/// Serves as its own application context.
struct Activity final : JavaObject {
    DesktopDevice& device;

    explicit Activity(DesktopDevice& on) : device(on) {}
    JavaValue call(std::string_view method, JavaArguments arguments) override {
        // A new Activity over the same device stands for the context, since a JavaRef needs shared
        // ownership that `this` alone cannot give. It passes as the context argument of makeText
        // too.
        if (method == "getApplicationContext") return JavaRef(std::make_shared<Activity>(device));
        if (method != "startActivity") throwUnknown("The activity", method);
        const auto& intent = objectArgument<Intent>(arguments, 0);
        // The fields start out empty, so setAction and setType must both have been called before,
        // in either order.
        if (intent.action != kSendAction || intent.type != "text/plain") throw JavaError("nothing handles the intent");
        device.share(intent.text);
        return {};
    }
};

}  // namespace

JavaRef DesktopJava::currentActivity() {
    return std::make_shared<Activity>(device_);
}

// A String needs its text as argument 0, while arguments given to an Intent are ignored. For other
// classes the error names `<init>`, which is what the JVM calls a constructor.
JavaRef DesktopJava::create(std::string_view className, JavaArguments arguments) {
    if (className == kStringClass) return std::make_shared<String>(argument(arguments, 0).text());
    if (className == kIntentClass) return std::make_shared<Intent>();
    throwUnknown(className, "<init>");
}

JavaValue DesktopJava::callStatic(std::string_view className, std::string_view method, JavaArguments arguments) {
    if (className == kToastClass && method == "makeText") {
        // The Activity comes back const, but its device is a reference member and so can still be
        // changed through it.
        DesktopDevice& device = objectArgument<Activity>(arguments, 0).device;
        // Zero gives 2 seconds and any other number gives 3.5, so a length of 1 is a long toast.
        const float seconds = argument(arguments, 2).number() == kShortToast ? kShortToastSeconds : kLongToastSeconds;
        return JavaRef(std::make_shared<Toast>(device, objectArgument<String>(arguments, 1).text, seconds));
    }
    // There is only one way to share here, so the chooser is the intent itself.
    if (className == kIntentClass && method == "createChooser") return argument(arguments, 0);

    // From here on only the watchdog is left. A toast or intent method that matched nothing above
    // also ends here, reported under its own class name.
    if (className != kWatchdogClass) throwUnknown(className, method);
    if (method == "start") {
        device_.watchdog.start();
    } else if (method == "generateANROnMainThreadTEST") {
        // Sleeps on the calling thread for three times the patience, 15 seconds at the default
        // 5000 ms. For the watchdog to notice, it must have been started and the caller must be
        // the thread that sends the heartbeats.
        device_.watchdog.stall();
    } else if (method != "create") {  // The device has made its watchdog already.
        throwUnknown(className, method);
    }
    return {};
}

JavaValue DesktopJava::staticField(std::string_view className, std::string_view field) {
    if (className == kToastClass && field == "LENGTH_SHORT") return kShortToast;
    if (className == kIntentClass && field == "ACTION_SEND") return kSendAction;
    if (className == kIntentClass && field == "EXTRA_TEXT") return kTextExtra;
    throwUnknown(className, field);
}

}  // namespace blorvik
