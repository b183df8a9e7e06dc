using System;
using System.Collections.Generic;
using System.Threading;
using System.Threading.Tasks;
using Probes;
using Zeph.Engine;

public static class MainThread
{
    static readonly int Main = Thread.CurrentThread.ManagedThreadId;

    static bool IsMain => Thread.CurrentThread.ManagedThreadId == Main;

    /// <summary>Steps frames until the task ends, and throws what it threw.</summary>
    static void Finish(Task task)
    {
        TestHost.StepUntil(() => task.IsCompleted);
        task.GetAwaiter().GetResult();
    }

    static async Task TouchAfterEachAwait(SceneObject target, List<string> seen)
    {
        await Task.Delay(20);
        target.Name = "after a delay";
        seen.Add(target.Name + (IsMain ? " on the main thread" : " elsewhere"));
        await Task.Run(() => Thread.Sleep(5));
        target.Name = "after a task";
        seen.Add(target.Name + (IsMain ? " on the main thread" : " elsewhere"));
        await Task.Delay(5).ConfigureAwait(false);
        seen.Add("unconfigured" + (IsMain ? " on the main thread" : " elsewhere"));
        Assert.Throws<InvalidOperationException>(() => target.Name = "off the main thread", "main thread only");
    }

    [Test]
    public static void AnAwaitComesBackToTheMainThreadUnlessConfiguredNotTo()
    {
        var seen = new List<string>();
        var target = new SceneObject("before");
        Finish(TouchAfterEachAwait(target, seen));
        Assert.Items("after a delay on the main thread,after a task on the main thread,unconfigured elsewhere", seen);
        Assert.Equal("after a task", target.Name);
    }

    [Test]
    public static void PostsRunInTheirOrderOncePerFrameAndSendWaitsForTheMainThread()
    {
        SynchronizationContext main = SynchronizationContext.Current;
        var order = new List<string>();
        int frame = Time.FrameCount;
        main.Post(_ => order.Add("first"), null);
        Exception failure = null;
        var worker = new Thread(() =>
        {
            try
            {
                for (int i = 0; i < 500; i++)
                    main.Post(n => order.Add("worker " + n), i);
                main.Send(_ => order.Add("sent " + (IsMain ? "on the main thread" : "elsewhere")), null);
                Assert.Throws<FormatException>(() => main.Send(_ => throw new FormatException("to the sender"), null));
            }
            catch (Exception exception)
            {
                failure = exception;
            }
        });
        worker.Start();
        while (worker.IsAlive)
            TestHost.StepFrames();
        Assert.Null(failure);
        main.Post(_ => main.Post(__ => order.Add("reposted in frame " + (Time.FrameCount - frame)), null), null);
        frame = Time.FrameCount;
        TestHost.StepFrames(2);

        Assert.Equal("first", order[0]);
        for (int i = 0; i < 500; i++)
            Assert.Equal("worker " + i, order[i + 1]);
        Assert.Items("sent on the main thread,reposted in frame 2", order.GetRange(501, order.Count - 501));
        main.Send(_ => order.Add("sent inline"), null);
        Assert.Equal("sent inline", order[order.Count - 1]);
    }

    static async void FailLater()
    {
        await Task.Yield();
        throw new FormatException("after a yield");
    }

    [Test]
    public static void AFailedPostGoesToTheLogAndTheNextOneRuns()
    {
        bool ran = false;
        FailLater();
        SynchronizationContext.Current.Post(_ => ran = true, null);
        // The method fails in the first frame, and has its exception thrown where it began in the next.
        TestHost.StepFrames(2);
        Assert.True(ran, "the post after the failure to run");
        Assert.Items("FormatException: after a yield", TestHost.TakeLog(LogType.Exception));
    }

    /// <summary>For the loader tests: three posts, of which the second calls Probe.Callback.</summary>
    public static void PostNotesAroundTheCallback()
    {
        SynchronizationContext main = SynchronizationContext.Current;
        main.Post(_ => Probe.Note += "before ", null);
        main.Post(_ => Probe.Callback?.Invoke(0), null);
        main.Post(_ => Probe.Note += "after ", null);
    }
}
