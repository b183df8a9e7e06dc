package android.view;

/** A test double: a window whose keyboard is up. */
public class View {
    public void getWindowVisibleDisplayFrame(android.graphics.Rect frame) { frame.visible = 812; }
}
