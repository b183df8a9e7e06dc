package com.zephworks;

/** As much of an app's SDK class as the tests call. */
public class MyPlatform {
    private static String calls = "";

    private static String note(String call) {
        calls += call + ";";
        return "";
    }

    public static String takeCalls(String unused) {
        String taken = calls;
        calls = "";
        return taken;
    }

    public static String GetGameName2(String lang) { return "王国\uD83C\uDFF0" + lang + lang.length(); }
    public static String getDeviceAAID() { return null; }
    public static String getTotalRam() { return null; }
    public static String PlatformGetChannel() { throw new IllegalStateException("SDK 未初始化"); }
    public static String isFunctionOpen(String name) { return name.equals("startGameCenter") ? "1" : "0"; }
    public static String startGameCenter() { return note("startGameCenter"); }
    public static String PlatformDoSdkExit(String envelope) { return note(envelope); }
    public static String showPrivacy(int type) { return note("privacy " + type); }
    public static void copyAssetBundleZip(String path) { note("copy " + path); }

    public static String PlatformLogin(String envelope) {
        String[] target = envelope.split("\"")[3].split(":");
        new Thread(() -> ZephPlayer.sendMessage(target[0], target[1], "欢迎\uD83D\uDE00")).start();
        return "";
    }
}
