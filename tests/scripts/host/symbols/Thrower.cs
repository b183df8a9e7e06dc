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

        // Around and around through native code until the stack runs short, on a thread with a small one: each level
        // adds to the trace of the exception.
        public static void RecurseOnAThread()
        {
            System.Exception thrown = null;
            var thread = new System.Threading.Thread(() =>
            {
                try
                {
                    Around();
                }
                catch (System.Exception exception)
                {
                    thrown = exception;
                }
            }, 1 << 20);
            thread.Start();
            thread.Join();
            System.Runtime.ExceptionServices.ExceptionDispatchInfo.Capture(thrown).Throw();
        }

        static void Around()
        {
            Probes.Probe.RunHere(Around);
        }

        // The same without any native call on the way. The compiled mode's own exception cannot be thrown again on
        // another thread, so what was caught comes back as the message of another.
        public static void RecurseAloneOnAThread()
        {
            string thrown = "nothing";
            var thread = new System.Threading.Thread(() =>
            {
                try
                {
                    Alone(0);
                }
                catch (System.Exception exception)
                {
                    thrown = exception.GetType().FullName + "\n" + exception.StackTrace;
                }
            }, 1 << 20);
            thread.Start();
            thread.Join();
            throw new System.InvalidOperationException(thrown);
        }

        static int Alone(int depth)
        {
            return Alone(depth + 1) + 1;
        }
    }
}
