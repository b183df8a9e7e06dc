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

        // What throws at line 13 later, outside the call that set it up.
        public static void ThrowFromTimer()
        {
            Scheduler.Instance.CreateScheduler(0, 1, 0, Deeper);
        }

        public static async void ThrowAfterAwait()
        {
            await System.Threading.Tasks.Task.Yield();
            Deeper();
        }

        static int _count = 2;

        public static void ThrowInABlock() => Fail(_count);

        // A throw at the end of a block, whose code the compiler would move away from its line.
        static void Fail(int n)
        {
            int twice = n * 2;
            if (twice > 1)
            {
                throw new System.InvalidOperationException("in a block");
            }
        }
    }
}
