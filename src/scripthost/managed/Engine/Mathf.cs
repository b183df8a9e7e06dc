using System;

namespace Zeph.Engine
{
    /// <summary>Arithmetic on 32-bit floats.</summary>
    public static class Mathf
    {
        public const float PI = (float)Math.PI;
        public const float Deg2Rad = PI / 180;
        public const float Rad2Deg = 180 / PI;

        internal const float Tolerance = 1e-5f;

        public static float Sqrt(float value) => (float)Math.Sqrt(value);
        public static float Sin(float radians) => (float)Math.Sin(radians);
        public static float Cos(float radians) => (float)Math.Cos(radians);
        public static float Atan2(float y, float x) => (float)Math.Atan2(y, x);

        public static float Clamp(float value, float min, float max) => value < min ? min : value > max ? max : value;
        public static int Clamp(int value, int min, int max) => value < min ? min : value > max ? max : value;
        public static float Clamp01(float value) => Clamp(value, 0, 1);
        public static float Lerp(float a, float b, float t) => a + (b - a) * Clamp01(t);

        public static int FloorToInt(float value) => (int)Math.Floor(value);
        public static int CeilToInt(float value) => (int)Math.Ceiling(value);
        public static int RoundToInt(float value) => (int)Math.Round(value);

        internal static int Hash(float a, float b, float c = 0, float d = 0)
        {
            return unchecked(((a.GetHashCode() * 397 ^ b.GetHashCode()) * 397 ^ c.GetHashCode()) * 397 ^ d.GetHashCode());
        }
    }
}
