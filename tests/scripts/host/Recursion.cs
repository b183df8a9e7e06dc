using System;
using System.Threading;

abstract class Node
{
    public abstract int Count();
}

/// A visitor that calls back only through the base class.
class Leaf : Node
{
    public Node Next;

    public override int Count() => Next.Count() + 1;
}

/// A method that calls itself through a delegate made elsewhere.
class Chain
{
    public Func<int> Next;

    public int Run() => Next() + 1;
}

/// <summary>Methods that call themselves.</summary>
public static class Recursion
{
    static bool _never;

    static int Deep(int n) => Deep(n + 1) + 1;
    static int Itself => Itself;
    static int Ping(int n) => Pong(n) + 1;
    static int Pong(int n) => Ping(n) + 1;
    static void Around() => Probes.Probe.RunHere(Around);
    static int Virtually()
    {
        var leaf = new Leaf();
        leaf.Next = leaf;
        return leaf.Count();
    }
    static int ByDelegate()
    {
        var chain = new Chain();
        chain.Next = chain.Run;
        return chain.Run();
    }
    static int Through(int n)
    {
        Func<int, int> next = m => Through(m + 1);
        return next(n) + 1;
    }

    static int _finallies;

    // Its code moves in the interpreted mode, and its handlers with it.
    static int Guarded(int n)
    {
        try {
            if (n == 0)
                throw new InvalidOperationException();
            return Guarded(n - 1) + 1;
        } catch (InvalidOperationException) when (n == 0) {
            return 100;
        } finally {
            ++_finallies;
        }
    }

    [Test]
    public static void ARecursiveMethodKeepsItsHandlers()
    {
        _finallies = 0;
        Assert.Equal(103, Guarded(3));
        Assert.Equal(4, _finallies);
    }

    [Test]
    public static void ARecursionThatNeverRunsDoesNoHarm()
    {
        // The interpreter translates the calls when it first enters this method, whether or not they run.
        if (_never)
            Assert.Equal(0, Deep(0) + Itself + Ping(0));
    }

    [Test]
    public static void ARecursionEndsAsAStackOverflowAgainAndAgain()
    {
        // On a thread with a small stack, since each of the many levels adds to the trace of the exception.
        var recursions = new Action[] { Around, () => Deep(0), () => Assert.Equal(0, Itself), () => Ping(0), () => Through(0),
            () => Virtually(), () => ByDelegate() };
        foreach (var recursion in recursions) {
            Exception thrown = null;
            int caught = 0;
            var thread = new Thread(() => {
                for (int i = 0; i < 2; ++i) {
                    try {
                        recursion();
                    } catch (Exception exception) {
                        thrown = exception;
                        ++caught;
                    }
                }
            }, 1 << 20);
            thread.Start();
            thread.Join();
            Assert.True(thrown is StackOverflowException, "a stack overflow, not " + thrown);
            Assert.Equal(2, caught);
        }
    }
}
