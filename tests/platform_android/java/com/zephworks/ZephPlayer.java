package com.zephworks;

public class ZephPlayer {
    public static native void sendMessage(String objectName, String message, String argument);

    public static android.view.View getView() { return new android.view.View(); }
}
