/*
 * Calls static Java methods from C++ through JNI and takes in the messages that Java sends.
 * ZephAttachJava has to run first: it stores the JavaVM and binds Java's sendMessage, whose texts
 * go into the NativeMessages queue. After that, an operation opens a JavaScope, which attaches the
 * thread, frames the local references and turns a pending Java exception into an Error. Between
 * calls a JavaClass holds just a global class reference; method ids are looked up anew each time.
 */
#include "platform/native/JavaClass.h"

#include "base/Error.h"
#include "engine/host/Log.h"
#include "platform/native/NativeMessages.h"
#include "platform/native/Shell.h"

#include <jni.h>

namespace Zeph {
namespace {

constexpr const char* PlayerClass = "com/zephworks/ZephPlayer";

JavaVM* machine = nullptr;

// Texts cross as UTF-16. Java's own UTF-8 is a variant that would break every emoji.
String FromJava(JNIEnv* env, jobject text)
{
    const auto string = static_cast<jstring>(text);
    // A null text gives an empty String, so CallForText tests for null itself before it comes
    // here.
    std::u16string units(text ? env->GetStringLength(string) : 0, 0);
    if (text)
        env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return units;
}

/// This thread's way into Java for one operation. It releases the objects that the operation made.
class JavaScope {
public:
    JavaScope()
    {
        if (!machine || machine->AttachCurrentThread(reinterpret_cast<void**>(&_env), nullptr) != JNI_OK)
            throw InvalidOperationError("There is no Java machine: the app has not called ZephAttachJava.");
        // If this throws, no frame was pushed, and the destructor, which would pop one, does not
        // run.
        Checked(_env->PushLocalFrame(LocalReferences));
    }

    // Runs on an Error's way out too. No local reference made in the scope may be used afterwards.
    ~JavaScope() { _env->PopLocalFrame(nullptr); }
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;

    JNIEnv* operator->() const { return _env; }

    /// Throws what Java has thrown, if anything.
    void Check() const
    {
        const jthrowable exception = _env->ExceptionOccurred();
        if (!exception)
            return;
        // JNI forbids most calls while an exception is pending, so it is cleared before toString
        // is looked up.
        _env->ExceptionClear();
        const jmethodID toString =
            _env->GetMethodID(_env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
        const jobject text = _env->CallObjectMethod(exception, toString);
        // toString may throw as well, and that exception must not stay pending for the next JNI
        // call.
        _env->ExceptionClear();
        throw Error(FromJava(_env, text));
    }

    // The JNI call is the argument, so it has already run when Check looks for its exception. In
    // nested uses a failed FindClass throws before its result reaches the outer call.
    template <class T>
    T Checked(T result) const
    {
        Check();
        return result;
    }

    jstring Text(const String& text) const
    {
        return Checked(_env->NewString(reinterpret_cast<const jchar*>(text.Data()), text.Length()));
    }

    jmethodID StaticMethod(void* type, const String& name, const char* signature) const
    {
        return Checked(_env->GetStaticMethodID(static_cast<jclass>(type), name.ToUtf8().c_str(), signature));
    }

    // The arguments pass through C varargs unchecked, so they must fit the signature: a jstring
    // for Ljava/lang/String; and a jint for I.
    template <class... Args>
    std::optional<String> CallForText(void* type, const String& name, const char* signature, Args... args) const
    {
        const jmethodID method = StaticMethod(type, name, signature);
        const jobject answer = Checked(_env->CallStaticObjectMethod(static_cast<jclass>(type), method, args...));
        return answer ? std::optional(FromJava(_env, answer)) : std::nullopt;
    }

private:
    // AndroidVisibleHeight makes five references, and Check up to three more when Java has thrown.
    static constexpr int LocalReferences = 16;

    JNIEnv* _env = nullptr;
};

void SendMessageFromJava(JNIEnv* env, jclass, jstring objectName, jstring message, jstring argument)
{
    NativeMessages::Post(FromJava(env, objectName), FromJava(env, message), FromJava(env, argument));
}

void Attach(JavaVM* javaVm)
{
    // Must precede the scope below, whose constructor reads it.
    machine = javaVm;
    char name[] = "sendMessage";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(SendMessageFromJava)};
    const JavaScope java;
    java.Checked(java->RegisterNatives(java.Checked(java->FindClass(PlayerClass)), &method, 1));
}

} // namespace

JavaClass::JavaClass(const String& name)
{
    const JavaScope java;
    // The name com.zephworks.MyPlatform is looked up as com/zephworks/MyPlatform. FindClass gives
    // a local reference that ends with this scope, hence the global one.
    _class = java->NewGlobalRef(java.Checked(java->FindClass(name.Replace('.', '/').ToUtf8().c_str())));
}

JavaClass::~JavaClass()
{
    // Opening a scope can throw, and an exception that left a destructor would end the process.
    Engine::Log::Guard([this] { JavaScope()->DeleteGlobalRef(static_cast<jobject>(_class)); });
}

std::optional<String> JavaClass::Call(const String& method) const
{
    return JavaScope().CallForText(_class, method, "()Ljava/lang/String;");
}

std::optional<String> JavaClass::Call(const String& method, const String& argument) const
{
    // Named, because the argument's Java string has to be made in the same frame as the call.
    const JavaScope java;
    return java.CallForText(_class, method, "(Ljava/lang/String;)Ljava/lang/String;", java.Text(argument));
}

std::optional<String> JavaClass::Call(const String& method, int argument) const
{
    return JavaScope().CallForText(_class, method, "(I)Ljava/lang/String;", static_cast<jint>(argument));
}

void JavaClass::CallVoid(const String& method, const String& argument) const
{
    const JavaScope java;
    const jmethodID id = java.StaticMethod(_class, method, "(Ljava/lang/String;)V");
    java->CallStaticVoidMethod(static_cast<jclass>(_class), id, java.Text(argument));
    java.Check();
}

int AndroidVisibleHeight()
{
    const JavaScope java;
    const jclass player = java.Checked(java->FindClass(PlayerClass));
    const jmethodID getView = java.StaticMethod(player, "getView", "()Landroid/view/View;");
    const jobject view = java.Checked(java->CallStaticObjectMethod(player, getView));
    if (!view)
        throw NullReferenceError("The player has no view.");

    const auto method = [&](jclass type, const char* name, const char* signature) {
        return java.Checked(java->GetMethodID(type, name, signature));
    };
    const jclass rectClass = java.Checked(java->FindClass("android/graphics/Rect"));
    const jobject rect = java.Checked(java->NewObject(rectClass, method(rectClass, "<init>", "()V")));
    java->CallVoidMethod(
        view, method(java->GetObjectClass(view), "getWindowVisibleDisplayFrame", "(Landroid/graphics/Rect;)V"), rect);
    java.Check();
    // Rect.height is bottom minus top: a visible frame from 100 to 1500 gives 1400.
    return java.Checked(java->CallIntMethod(rect, method(rectClass, "height", "()I")));
}

} // namespace Zeph

int ZephAttachJava(void* javaVm)
{
    return Zeph::Engine::Log::Guard([&] { Zeph::Attach(static_cast<JavaVM*>(javaVm)); });
}
