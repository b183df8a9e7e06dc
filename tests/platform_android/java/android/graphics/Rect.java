package android.graphics;

/** A test double. */
public class Rect {
    public int visible;

    public int height() { return visible; }
}
