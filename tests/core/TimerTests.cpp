/*
 * Steps the engine in frames of 0.25 seconds and checks when timer callbacks run. Scheduler timers
 * run on their own as frames pass, polled timers answer when asked, and a timeline fires from its
 * Update. The scheduler and timeline callbacks append a name and frame number to one string, so a
 * single comparison covers both order and timing.
 */
#include "base/Format.h"
#include "core/time/Scheduler.h"
#include "core/time/ZPTimeLine.h"
#include "core/time/ZPTimer.h"
#include "engine/host/Frame.h"
#include "engine/host/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace Engine;

class Timers : public Testing::EngineTest {
protected:
    /// Notes its name and the frame in which it is called.
    Action<> Note(const char* name)
    {
        return [=, this] { _calls += Format("{0}@{1} ", name, Time::FrameCount()); };
    }

    /// Frames of a quarter of a second.
    static void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Frame::Step(0.25);
    }

    String _calls;
    Ref<Scheduler> _scheduler = Scheduler::Instance();
};

TEST_F(Timers, RunOneFrameAfterEachWaitAndThenEnd)
{
    // The delay of 1 second takes four frames and the run follows in frame 5. Each 0.5 seconds
    // takes two more and the call comes one frame later, in 8 and, after the second and last run,
    // in 11 for the end.
    _scheduler->CreateScheduler(1, 2, 0.5f, Note("run"), Note("end"));
    Step(20);
    EXPECT_EQ(_calls, "run@5 run@8 end@11 ");
    EXPECT_EQ(_scheduler->Name(), "Main");
}

TEST_F(Timers, PauseHoldsRunsBackAndContinueRunsAtOnce)
{
    auto timer = _scheduler->CreateScheduler(0, 0, 0.5f, Note("run"), Note("end"));
    Step(2);
    timer->PauseScheduler();
    Step(8);
    // Continue runs the callback at once, in frame 10. The run that came due during the pause
    // follows in frame 11, and the usual wait leads to 14.
    timer->ContinueScheduler();
    Step(4);
    _scheduler->StopScheduler(timer);
    // Stopping again must not call the end a second time.
    _scheduler->StopScheduler(timer);
    Step(8);
    EXPECT_EQ(_calls, "run@2 run@10 run@11 run@14 end@14 ");
}

TEST_F(Timers, StoppingAnEndedTimerSparesTheHeirOfItsName)
{
    auto ended = _scheduler->CreateScheduler();
    EXPECT_EQ(_scheduler->CreateScheduler(100)->GetSchedulerDataKey(), "1");
    Step(4);
    const auto heir = _scheduler->CreateScheduler(100, 1, 0, nullptr, Note("end"));
    ASSERT_EQ(heir->GetSchedulerDataKey(), "0");
    // The ended timer had key "0", which the heir now uses. Stopping by key alone would end the
    // heir; here just the caller's pointer is reset.
    _scheduler->StopScheduler(ended);
    EXPECT_EQ(ended, nullptr);
    EXPECT_EQ(_calls, "");
    EXPECT_TRUE(_scheduler->Stop("0"));
    EXPECT_FALSE(_scheduler->Stop("0"));
    EXPECT_EQ(_calls, "end@4 ");
}

TEST_F(Timers, ACallbackMayThrowOrStopItsOwnTimerButDestructionEndsNone)
{
    // An exception is logged, ends its own timer with the end callback, and leaves the other
    // timers running.
    _scheduler->CreateScheduler(
        0, 0, 0, [] { throw Error("failed"); }, Note("thrown"));
    // Captured by reference, because the timer exists only after the callback has been made. It is
    // set before the first run in frame 2.
    std::shared_ptr<SchedulerData> self;
    self = _scheduler->CreateScheduler(
        0, 0, 0, [&] { _scheduler->StopScheduler(self); }, Note("stopped"));
    // Its delay lasts eight frames and the scheduler is destroyed after six, so neither callback
    // may run.
    _scheduler->CreateScheduler(2, 0, 0, Note("run"), Note("end"));
    Step(6);
    DestroyImmediate(_scheduler);
    Step(10);
    EXPECT_EQ(_calls, "thrown@2 stopped@2 ");
    EXPECT_THAT(TakeLog(LogType::Error), testing::ElementsAre("Exception: failed"));
    EXPECT_EQ(Scheduler::Instance()->CreateScheduler()->GetSchedulerDataKey(), "0");
}

TEST_F(Timers, PolledTimersCarryTheirRemainder)
{
    Time::SetTimeScale(0.5f);
    ZPTimer real;
    ZPTimer scaled(1);
    EXPECT_FALSE(real.Second(5));
    int periods = 0;
    // At half scale a frame adds 0.125 seconds, and the last poll comes after 28 frames, at 3.5
    // seconds. That holds 11 periods of 0.3. Dropping the remainder would make each period three
    // frames long and give just 9.
    for (int frame = 0; frame < 29; ++frame, Step(1))
        periods += scaled.AnyTime(0.3f) ? 1 : 0;
    EXPECT_EQ(periods, 11);

    EXPECT_TRUE(real.Second(5));
    // 29 frames make 7.25 seconds, of which 7 are reported. The quarter left over means that three
    // more frames, not four, complete the next second.
    EXPECT_EQ(real.DeltaTime(), 7);
    Step(2);
    EXPECT_FALSE(real.PerSecond());
    Step(1);
    EXPECT_TRUE(real.PerSecond());
}

TEST_F(Timers, ATimelineFiresItsPointsInOrderOfTime)
{
    ZPTimeLine line;
    line.Add({1, Note("b")});
    line.Add({0, Note("a")});
    // Clears the line from within its own Update, so the point after it, due at the same time,
    // must not fire.
    line.Add({1, [&] { line.Clear(); }});
    line.Add({1, Note("cleared")});
    EXPECT_EQ(line.Get(4), nullptr);
    // Before Start an update fires nothing, not even the point at time 0.
    line.Update();
    line.Start();
    for (int frame = 0; frame < 8; ++frame) {
        Step(1);
        line.Update();
    }
    EXPECT_EQ(_calls, "a@1 b@5 ");
}

TEST(TimeLinePoints, CompareByTime)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN on either side gives -1, so two such points each claim to come before the other.
    const std::tuple<float, float, int> cases[] = {
        {1, 1, 0}, {2, 1, 1}, {1, 2, -1}, {-0.0f, 0, 0}, {nan, 1, -1}, {1, nan, -1}, {nan, nan, -1}};
    for (const auto& [time, other, expected] : cases)
        EXPECT_EQ(ZPTimeLineArg{time}.CompareTo({other}), expected) << time << " " << other;
}

} // namespace
} // namespace Zeph
