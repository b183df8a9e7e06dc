using Zeph.Interop;

namespace Zeph.Engine
{
    /// <summary>A destroyed object equals null and tests false.</summary>
    public partial class Object
    {
        public static implicit operator bool(Object value) => (object)value != null && Native.IsUsable(value.Cell) != 0;

        public static bool operator ==(Object left, Object right)
        {
            if ((object)left == null)
                return !right;
            return (object)right == null ? !left : ReferenceEquals(left, right);
        }

        public static bool operator !=(Object left, Object right) => !(left == right);

        // By identity, so that a destroyed object can still be removed from a collection.
        public override bool Equals(object other) => ReferenceEquals(this, other);
        public override int GetHashCode() => base.GetHashCode();
    }
}
