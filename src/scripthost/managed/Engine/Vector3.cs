using System;

namespace Zeph.Engine
{
    /// <summary>A point or a direction in space: x is right, y is up and z is forward.</summary>
    public struct Vector3 : IEquatable<Vector3>
    {
        public float x, y, z;

        public Vector3(float x, float y, float z = 0)
        {
            this.x = x;
            this.y = y;
            this.z = z;
        }

        public static Vector3 Zero => default(Vector3);
        public static Vector3 One => new Vector3(1, 1, 1);
        public static Vector3 Right => new Vector3(1, 0, 0);
        public static Vector3 Left => new Vector3(-1, 0, 0);
        public static Vector3 Up => new Vector3(0, 1, 0);
        public static Vector3 Down => new Vector3(0, -1, 0);
        public static Vector3 Forward => new Vector3(0, 0, 1);
        public static Vector3 Back => new Vector3(0, 0, -1);

        public float SqrMagnitude => Dot(this, this);
        public float Magnitude => Mathf.Sqrt(SqrMagnitude);

        /// <summary>Zero for a vector too short to have a direction.</summary>
        public Vector3 Normalized => Magnitude > Mathf.Tolerance ? this / Magnitude : Zero;

        public static float Dot(Vector3 a, Vector3 b) => a.x * b.x + a.y * b.y + a.z * b.z;
        public static float Distance(Vector3 a, Vector3 b) => (a - b).Magnitude;
        public static Vector3 Lerp(Vector3 a, Vector3 b, float t) => a + (b - a) * Mathf.Clamp01(t);

        public static Vector3 Cross(Vector3 a, Vector3 b)
        {
            return new Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        }

        /// <summary>In degrees, from 0 to 180.</summary>
        public static float Angle(Vector3 a, Vector3 b) => Mathf.Atan2(Cross(a, b).Magnitude, Dot(a, b)) * Mathf.Rad2Deg;

        public static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance)
        {
            return Distance(from, to) <= maxDistance ? to : from + (to - from).Normalized * maxDistance;
        }

        public static Vector3 operator +(Vector3 a, Vector3 b) => new Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
        public static Vector3 operator -(Vector3 a, Vector3 b) => new Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
        public static Vector3 operator -(Vector3 a) => new Vector3(-a.x, -a.y, -a.z);
        public static Vector3 operator *(Vector3 a, Vector3 b) => new Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
        public static Vector3 operator *(Vector3 a, float k) => new Vector3(a.x * k, a.y * k, a.z * k);
        public static Vector3 operator *(float k, Vector3 a) => a * k;
        public static Vector3 operator /(Vector3 a, float k) => new Vector3(a.x / k, a.y / k, a.z / k);

        /// <summary>Allows for rounding; <c>Equals</c> is exact.</summary>
        public static bool operator ==(Vector3 a, Vector3 b) => (a - b).SqrMagnitude < Mathf.Tolerance * Mathf.Tolerance;
        public static bool operator !=(Vector3 a, Vector3 b) => !(a == b);

        public bool Equals(Vector3 other) => x.Equals(other.x) && y.Equals(other.y) && z.Equals(other.z);
        public override bool Equals(object other) => other is Vector3 && Equals((Vector3)other);
        public override int GetHashCode() => Mathf.Hash(x, y, z);
        public override string ToString() => FormattableString.Invariant($"({x:F2}, {y:F2}, {z:F2})");
    }
}
