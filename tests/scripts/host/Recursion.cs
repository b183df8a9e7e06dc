using System;
using System.Threading;

/// <summary>Methods that call themselves.</summary>
public static class Recursion
{
    static bool _never;

    static int Deep(int n) => Deep(n + 1) + 1;
    static int Itself => Itself;
    static int Ping(int n) => Pong(n) + 1;
    static int Pong(int n) => Ping(n) + 1;
    static void Around() => Probes.Probe.RunHere(Around);

    [Test]
    public static void ARecursionThatNeverRunsDoesNoHarm()
    {
        // The interpreter translates the calls when it first enters this method, whether or not they run.
        if (_never)
            Assert.Equal(0, Deep(0) + Itself + Ping(0));
    }

    [Test]
    public static void ARecursionThroughNativeCallsEndsAsAStackOverflow()
    {
        // On a thread with a small stack, since each of the many levels adds to the trace of the exception.
        Exception thrown = null;
        var thread = new Thread(() => {
            for (int i = 0; i < 2; ++i) {
                try {
                    Around();
                } catch (Exception exception) {
                    thrown = exception;
                }
            }
        }, 1 << 20);
        thread.Start();
        thread.Join();
        Assert.True(thrown is StackOverflowException, "a stack overflow, not " + thrown);
    }
}
