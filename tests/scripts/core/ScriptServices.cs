using System;
using System.Collections.Generic;
using System.Globalization;
using System.Threading;
using Zeph.Engine;
using Zeph.Sqlite;

public static class ScriptServices
{
    enum Rank { Low, High }

    class Arrow
    {
        public int Uses;
    }

    [Test]
    public static void SchedulesAndStopsTimers()
    {
        var calls = new List<string>();
        SchedulerData timer = Scheduler.Instance.CreateScheduler(0.1f, 0, 1, () => calls.Add("run"), () => calls.Add("end"));
        Scheduler.Instance.CreateScheduler(_updateCallback: () => { throw new Exception(); }, _endCallback: () => calls.Add("threw"));
        TestHost.StepSeconds(1.5f);
        Scheduler.Instance.StopScheduler(ref timer);
        Assert.Null(timer);

        var updater = new Updater();
        Action removed = () => calls.Add("removed");
        updater.Add(removed);
        updater.Add(() => calls.Add("kept"));
        updater.Remove(removed);
        updater.Update();
        Assert.Items("threw,run,run,end,kept", calls);
    }

    [Test]
    public static void ReadsAKeyedDatabase()
    {
        var database = new SQLiteConnection("key", FileStrategy.WritableDir + "/cfg", SQLiteOpenFlags.ReadWrite | SQLiteOpenFlags.Create, true);
        database.CommandText = "select 1 as 名, -1, 0.25, null, x'00ff41'";
        database.Prepare();
        Assert.Equal(SQLite3.Result.Row, database.Step());
        Assert.Equal("名", database.ColumnName16(0));
        Assert.Equal<object>(1, database.ReadCol(0, typeof(Rank)));
        Assert.Equal<object>(1, database.ReadCol(0, typeof(int[])));
        Assert.Equal("00-FF-41", BitConverter.ToString((byte[])database.ReadCol(4, typeof(byte[]))));
        Assert.Null(database.ReadCol(3, typeof(byte[])));
        Assert.Equal<object>("1", database.ReadCol(0, typeof(string)));
        Assert.Equal<object>((byte)255, database.ReadCol(1, typeof(byte)));
        Assert.Equal<object>(uint.MaxValue, database.ReadCol(1, typeof(uint)));
        Assert.Equal<object>(0.25m, database.ReadCol(2, typeof(decimal)));
        Assert.Null(database.ReadCol(3, typeof(DateTime)));
        Assert.Throws<NotSupportedException>(() => database.ReadCol(0, typeof(DateTime)), "Don't know how to read DateTime");
        database.CommandText = "-- nothing to run";
        database.Prepare();
        Assert.Equal(SQLite3.Result.Misuse, database.Step());
        Assert.Equal(0, database.GetColumnCont());
        database.Close();
        Assert.Equal(SQLite3.Result.Misuse, database.Step());
    }

    [Test]
    public static void PoolsScriptObjectsSceneObjectsAndBuilders()
    {
        Pool<Arrow> arrows = PoolFactory.Create(() => new Arrow(), arrow => arrow.Uses++, null, null, 1);
        arrows.Put(arrows.Get());
        arrows.Put(null);
        Assert.Equal(2, arrows.Get().Uses);
        Assert.Throws<Exception>(() => PoolFactory.Create<Arrow>(null, null, null, null, 1), "createFunc must not be null!");

        Pool<SceneObject> objects = PoolFactory.Create(() => new SceneObject(), null, null, stored => Zeph.Engine.Object.Destroy(stored), 1);
        SceneObject pooled = objects.Get();
        objects.Put(pooled);
        objects.Clear();
        TestHost.StepFrames();
        Assert.True(pooled == null);

        var builder = StringBuilderPool.Get().Append("used");
        StringBuilderPool.Release(builder);
        StringBuilderPool.Release(builder);
        Assert.Equal(1, TestHost.TakeLog(LogType.Error).Length);
        Assert.Same(builder, StringBuilderPool.Get());
        Assert.Equal(0, builder.Length);
    }

    [Test]
    public static void NativeFormattingAgreesWithTheBaseLibrary()
    {
        const string format = "{0}|{0:F2}|{0:N0}|{0:.00}|{0:#,0.##}|{0:000}|{0:E2}|{0:G3}|{0:P1}";
        var random = new System.Random(1);
        GameLogger.Instance.Init();
        for (int i = 0; i < 600; i++)
        {
            double real = Math.Round(random.NextDouble() - 0.5, random.Next(1, 10)) * Math.Pow(10, random.Next(-6, 10));
            object value = i % 3 == 0 ? (object)real : i % 3 == 1 ? (object)(float)real : (object)(long)real;
            GameLogger.Instance.Write(format, value);
            Assert.Contains(" " + string.Format(CultureInfo.InvariantCulture, format, value) + "\n", GameLogger.Instance.GetLog());
        }
    }

    static void Fail(int code, string text) => BugReport.Error(text);

    [Test]
    public static void LogsAndReportsFromAnyThread()
    {
        var reports = new List<string>();
        CoreProbe.SetReportSink((name, message, stack) => reports.Add(stack));
        GameLogger.Instance = new GameLogger();
        GameLogger.Instance.Init();
        var thread = new Thread(() =>
        {
            GameLogger.Instance.Write("{0:D2} {1}", 7, Rank.High);
            Fail(1, "oops");
        });
        thread.Start();
        thread.Join();
        CoreProbe.DeliverReports();
        Assert.Contains(" 07 High\n", GameLogger.Instance.GetLog());
        Assert.Contains("oops\n\nScriptServices:Fail(Int32, String)\n", reports[0]);
    }

    [Test]
    public static void ConvertsTimesAndUsesTheHelpers()
    {
        DateTime date = TimeParse.TimeStamp2CertainDate(86400, 8);
        Assert.Equal(new DateTime(1970, 1, 2, 8, 0, 0), date);
        Assert.Equal(DateTimeKind.Utc, date.Kind);
        Assert.Equal(86400L, TimeParse.DateTime2TimeStamp(TimeParse.TimeStampZero.AddDays(1)));
        Assert.Throws<FormatException>(() => TimeParse.String2Timestamp("1970", "yyyyMMdd"));

        ZPDebug.TimeStart(40);
        TestHost.StepSeconds(0.5f);
        Assert.Near(0.5, ZPDebug.TimeEnd(40, ""), 0.02);
        Assert.Throws<IndexOutOfRangeException>(() => ZPDebug.TimeEnd(64, ""));

        var numbers = new List<int> { 3, int.MinValue, 2 };
        numbers.Sort(new ItemCompare());
        Assert.Items("-2147483648,2,3", numbers);
        Assert.Near(2.5, Easing.GetEasingFunction(Easing.EaseType.EaseInQuad)(0, 10, 0.5f));
        Assert.Equal(3, new FormSection("name", "中").Data.Length);
    }
}
