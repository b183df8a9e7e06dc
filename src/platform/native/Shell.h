#pragma once

// Where an Android or iOS app meets the framework. Texts are UTF-8.

#ifdef __cplusplus
extern "C" {
#endif

/// Supplied by an iOS app: runs the named function on the main thread and gives its answer, or null. The framework
/// copies the answer at once and never frees it.
const char* ZephNativeBridge(const char* funcName, const char* param);

/// Sends a message to the named scene object, in the next frame. Any thread.
void ZephSendMessage(const char* objectName, const char* message, const char* argument);

/// An Android app calls it with its JavaVM before the first frame; on failure it logs why and gives 0. The app has:
///
///     com.zephworks.MyPlatform      the static methods that PlatformAndroid names
///     com.zephworks.ZephPlayer      static native void sendMessage(String objectName, String message, String argument)
///                                   static android.view.View getView()
int ZephAttachJava(void* javaVm);

#ifdef __cplusplus
}
#endif
