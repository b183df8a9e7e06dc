// An assembly of its own, compiled with its symbols: the loader tests look for these file and line numbers.
namespace Game
{
    public static class Thrower
    {
        public static void Throw()
        {
            Deeper();
        }

        static void Deeper()
        {
            throw new System.InvalidOperationException("thrown");
        }
    }
}
