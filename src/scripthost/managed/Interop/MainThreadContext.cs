using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.ExceptionServices;
using System.Threading;

namespace Zeph.Interop
{
    // The synchronisation context of the main thread, one in each domain. What is posted to it, from any thread, runs
    // on the main thread at one point of every frame, in the order of posting; so an await that began on the main
    // thread comes back to it, and may touch engine objects. The host takes the posts of a frame with TakePosted and
    // runs them one by one with RunPosted, so that each exception reaches the log as one of Update does.
    sealed class MainThreadContext : SynchronizationContext
    {
        // A Send from another thread, which waits for the main thread to run it.
        sealed class Sent
        {
            internal readonly ManualResetEventSlim Done = new ManualResetEventSlim();
            internal ExceptionDispatchInfo Failure;
        }

        struct Work
        {
            internal SendOrPostCallback Callback;
            internal object State;
            internal Sent Sender;
        }

        internal static MainThreadContext Current;

        readonly int _mainThread = Thread.CurrentThread.ManagedThreadId;
        readonly object _lock = new object();
        List<Work> _posted = new List<Work>();
        // Main thread only: the posts that this frame runs, and the next of them.
        List<Work> _taken = new List<Work>();
        int _next;

        public override void Post(SendOrPostCallback d, object state)
        {
            Add(new Work { Callback = d ?? throw new ArgumentNullException(nameof(d)), State = state });
        }

        // Runs at once on the main thread. Elsewhere it waits for the next frame to run it, and throws what it threw;
        // so no thread may call it while the main thread waits for that thread.
        public override void Send(SendOrPostCallback d, object state)
        {
            if (d == null)
                throw new ArgumentNullException(nameof(d));
            if (Thread.CurrentThread.ManagedThreadId == _mainThread)
            {
                d(state);
                return;
            }
            var sent = new Sent();
            Add(new Work { Callback = d, State = state, Sender = sent });
            sent.Done.Wait();
            sent.Failure?.Throw();
        }

        // One queue for the thread, however often the runtime copies the context.
        public override SynchronizationContext CreateCopy() => this;

        void Add(Work work)
        {
            bool isFirst;
            lock (_lock)
            {
                isFirst = _posted.Count == 0;
                _posted.Add(work);
            }
            // Once for all that the next frame takes: the host looks only at domains that have told it.
            if (isFirst)
                Native.Posted(Native.Domain);
        }

        // What is posted from now on waits for the next frame, or else a continuation that posts itself again would
        // hold the frame for ever.
        internal int Take()
        {
            // Posts that a dropped run left untaken belong to no frame any more.
            _taken.Clear();
            _next = 0;
            lock (_lock)
            {
                List<Work> taken = _posted;
                _posted = _taken;
                _taken = taken;
            }
            return _taken.Count;
        }

        internal void RunNext()
        {
            Work work = _taken[_next];
            _taken[_next++] = default(Work);
            if (work.Sender == null)
            {
                work.Callback(work.State);
                return;
            }
            try
            {
                work.Callback(work.State);
            }
            catch (Exception exception)
            {
                work.Sender.Failure = ExceptionDispatchInfo.Capture(exception);
            }
            finally
            {
                work.Sender.Done.Set();
            }
        }
    }

    static partial class Native
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Posted(IntPtr domain);

        static void UseMainThreadContext()
        {
            MainThreadContext.Current = new MainThreadContext();
            SynchronizationContext.SetSynchronizationContext(MainThreadContext.Current);
        }

        static int TakePosted() => MainThreadContext.Current?.Take() ?? 0;
        static void RunPosted() => MainThreadContext.Current.RunNext();
    }
}
