using System;

namespace Zeph.Engine
{
    /// <summary>An upright rectangle, from its corner of least x and y.</summary>
    public struct Rect
    {
        public float x, y, width, height;

        public Rect(float x, float y, float width, float height)
        {
            this.x = x;
            this.y = y;
            this.width = width;
            this.height = height;
        }

        public Vector2 Min => new Vector2(x, y);
        public Vector2 Max => Min + Size;
        public Vector2 Size => new Vector2(width, height);
        public Vector2 Center => Min + Size / 2;

        public bool Contains(Vector2 point) => point.x >= x && point.x < Max.x && point.y >= y && point.y < Max.y;
        public bool Overlaps(Rect other) => other.Max.x > x && other.x < Max.x && other.Max.y > y && other.y < Max.y;

        public override string ToString() => new Vector4(x, y, width, height).ToString();
    }
}
