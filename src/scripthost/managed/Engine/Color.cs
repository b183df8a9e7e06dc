using System;

namespace Zeph.Engine
{
    /// <summary>A colour whose parts run from 0 to 1.</summary>
    public struct Color : IEquatable<Color>
    {
        public float r, g, b, a;

        public Color(float r, float g, float b, float a = 1)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        public static Color Clear => default(Color);
        public static Color Black => new Color(0, 0, 0);
        public static Color Gray => new Color(0.5f, 0.5f, 0.5f);
        public static Color White => new Color(1, 1, 1);
        public static Color Red => new Color(1, 0, 0);
        public static Color Green => new Color(0, 1, 0);
        public static Color Blue => new Color(0, 0, 1);

        public static Color Lerp(Color from, Color to, float t) => from + (to - from) * Mathf.Clamp01(t);

        public static Color operator +(Color p, Color q) => new Color(p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a);
        public static Color operator -(Color p, Color q) => p + q * -1;
        public static Color operator *(Color p, Color q) => new Color(p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a);
        public static Color operator *(Color p, float k) => p * new Color(k, k, k, k);
        public static bool operator ==(Color p, Color q) => p.Equals(q);
        public static bool operator !=(Color p, Color q) => !p.Equals(q);

        public bool Equals(Color other) => r.Equals(other.r) && g.Equals(other.g) && b.Equals(other.b) && a.Equals(other.a);
        public override bool Equals(object other) => other is Color && Equals((Color)other);
        public override int GetHashCode() => Mathf.Hash(r, g, b, a);
        public override string ToString() => new Vector4(r, g, b, a).ToString();
    }

    /// <summary>A colour of one byte to a part.</summary>
    public struct Color32
    {
        public byte r, g, b, a;

        public Color32(byte r, byte g, byte b, byte a = 255)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        public static implicit operator Color(Color32 c) => new Color(c.r / 255f, c.g / 255f, c.b / 255f, c.a / 255f);
        public static implicit operator Color32(Color c) => new Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));

        public override string ToString() => $"({r}, {g}, {b}, {a})";

        static byte ToByte(float part) => (byte)Mathf.RoundToInt(Mathf.Clamp01(part) * 255);
    }
}
