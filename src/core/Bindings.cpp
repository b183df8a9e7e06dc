/*
 * Describes the core classes, functions and enums to the registry, through which script code
 * reaches them by name. RegisterCoreBindings is the one entry point; it includes the resource
 * bindings and then runs one function for each subject. These functions share nothing but the
 * registry they are given. The names are plain strings, so renaming a C++ member leaves the
 * registered name as it was, while changing a string breaks whatever looks it up, odd spellings
 * included.
 */
#include "core/Bindings.h"

#include "core/FrameworkConfig.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundTrigger.h"
#include "core/diagnostics/BugReport.h"
#include "core/diagnostics/FpsCounter.h"
#include "core/diagnostics/GameLogger.h"
#include "core/diagnostics/StackText.h"
#include "core/diagnostics/ZPDebug.h"
#include "core/helpers/Easing.h"
#include "core/helpers/GLobal.h"
#include "core/helpers/ItemCompare.h"
#include "core/pools/Pool.h"
#include "core/sqlite/SQLiteConnection.h"
#include "core/time/Scheduler.h"
#include "core/time/TimeParse.h"
#include "core/time/TimeUtils.h"
#include "core/time/Updater.h"
#include "engine/reflect/Registry.h"
#include "resources/Bindings.h"

namespace Zeph {

using namespace Engine;

namespace {

void RegisterDiagnostics(Registry& registry)
{
    // Write leads to WriteList, so the registered name and the C++ name differ here. The params
    // mark belongs to the registered signature; the member pointer itself carries only types.
    registry.Class<GameLogger>("GameLogger")
        .AllAnyThread()
        .Constructor<>()
        .StaticProperty("Instance", &GameLogger::Instance, &GameLogger::SetInstance)
        .Method("Init", &GameLogger::Init)
        .Method("Write", &GameLogger::WriteList, {"format", "params obj"})
        .Method("SetLogEnable", &GameLogger::SetLogEnable, {"enable"})
        .Method("Clear", &GameLogger::Clear)
        .Method("GetLog", &GameLogger::GetLog);
    registry.Component<FpsCounter>("FpsCounter").Method("SwitchFpsShown", &FpsCounter::SwitchFpsShown);
    registry.Static("ZPDebug")
        .Method("TimeStart", &ZPDebug::TimeStart, {"index"})
        .Method("TimeEnd", &ZPDebug::TimeEnd, {"index", "msg"});

    // The record is registered under a name of its own, BugReportFrame. A field added to
    // StackFrame has to be added here too before it can be found by name.
    registry.Record<StackFrame>("BugReportFrame")
        .Field("Namespace", &StackFrame::Namespace)
        .Field("Type", &StackFrame::Type)
        .Field("Method", &StackFrame::Method)
        .Field("ParameterTypes", &StackFrame::ParameterTypes);
    // Internal follows the entry it marks, so it is repeated after each one. Report leads to
    // BugReport::Error.
    registry.Static("BugReport")
        .AllAnyThread()
        .Method("Report", &BugReport::Error, {"error", "at"})
        .Internal()
        .Method("StackTextOf", &StackText::Of, {"frames"})
        .Internal();
}

void RegisterTimers(Registry& registry)
{
    registry.DelegateType<SchedulerCallback>("SchedulerCallback");
    registry.Class<SchedulerData>("SchedulerData")
        .Method("PauseScheduler", &SchedulerData::PauseScheduler)
        .Method("ContinueScheduler", &SchedulerData::ContinueScheduler)
        .Method("UpdateCallback", &SchedulerData::UpdateCallback);
    // A pointer to a member function carries no default arguments, so they are spelled out in the
    // parameter texts. A call that relies on all of them asks for one run, with no start delay, no
    // interval and no callbacks. The two have to be kept in step by hand when the C++ signature
    // changes.
    registry.Component<Scheduler>("Scheduler")
        .StaticProperty("Instance", &Scheduler::Instance)
        .Method("CreateScheduler", &Scheduler::CreateScheduler,
            {"_startInterval = 0f", "_runCount = 1", "_timeInterval = 0f", "_updateCallback = null",
                "_endCallback = null"})
        .Method("StopScheduler", &Scheduler::StopScheduler, {"ref scheduler"})
        .Method("OnDestroy", &Scheduler::OnDestroy);
    registry.Class<Updater>("Updater")
        .Constructor<>()
        .Method("Add", &Updater::Add, {"callback"})
        .Method("Remove", &Updater::Remove, {"callback"})
        .Method("Clear", &Updater::Clear)
        .Method("Update", &Updater::Update);

    registry.Static("TimeParse")
        .AllAnyThread()
        .Field("TimeStampZero", &TimeParse::TimeStampZero)
        .Method("Timestamp2DateTime", &TimeParse::Timestamp2DateTime, {"time"})
        .Method("Timestamp2LocalDateTime", &TimeParse::Timestamp2LocalDateTime, {"time"})
        .Method("DateTime2TimeStamp", &TimeParse::DateTime2TimeStamp, {"dt"})
        .Method("String2Timestamp", &TimeParse::String2Timestamp, {"data", "pattern"})
        .Method("TimeStamp2CertainDate", &TimeParse::TimeStamp2CertainDate, {"ts", "tz"})
        .Method("DateTimeStr2TimeStamp", &TimeParse::DateTimeStr2TimeStamp, {"str"});
    registry.Static("TimeUtils").AllAnyThread().Method("GetUnixTimeStamp", &TimeUtils::GetUnixTimeStamp);
}

void RegisterAudio(Registry& registry)
{
    // AM_Max is more than a label: AudioManager creates one channel for each number below it, and
    // takes a source with this type for one that a caller brought along. A new type therefore has
    // to come before it.
    registry.Enum<AudioType>("AudioType")
        .Value("AS_Bgm", AudioType::AS_Bgm)
        .Value("AS_Ambient", AudioType::AS_Ambient)
        .Value("AS_Operation", AudioType::AS_Operation)
        .Value("AS_Tip", AudioType::AS_Tip)
        .Value("AS_Battle", AudioType::AS_Battle)
        .Value("AM_Max", AudioType::AM_Max);
    registry.Component<SoundTrigger>("SoundTrigger")
        .SavedAndBound("_soundType", &SoundTrigger::SoundType)
        .Saved("m_volume", &SoundTrigger::Volume)
        .Saved("m_pitch", &SoundTrigger::Pitch)
        .Message("Play", &SoundTrigger::Play);
    // PlaySound is overloaded, so its plain address would be ambiguous; the cast picks the
    // overload that takes a channel type. The one that takes an audio source is not registered.
    // CounterFunc is registered as a field, and AudioManager calls it only when it is set.
    registry.Component<AudioManager>("AudioManager")
        .StaticProperty("Instace", &AudioManager::Instace)
        .StaticField("CounterFunc", &AudioManager::CounterFunc)
        .Property("BgmVolume", &AudioManager::BgmVolume, &AudioManager::SetBgmVolume)
        .Property("SoundVolume", &AudioManager::SoundVolume, &AudioManager::SetSoundVolume)
        .Method("PlaySound",
            static_cast<void (AudioManager::*)(AudioType, const String&, float, float, float, float, bool)>(
                &AudioManager::PlaySound),
            {"sourceType", "soundId", "volume = 1f", "delayTime = 0f", "fadeDuration = 0f", "pitch = 1f",
                "forceWaitStop = true"});
}

void RegisterDatabase(Registry& registry)
{
    using namespace Sqlite;
    // Flags marks values that are combined, such as ReadWrite with Create.
    registry.Enum<SQLiteOpenFlags>("Zeph.Sqlite.SQLiteOpenFlags")
        .Flags()
        .Value("ReadOnly", SQLiteOpenFlags::ReadOnly)
        .Value("ReadWrite", SQLiteOpenFlags::ReadWrite)
        .Value("Create", SQLiteOpenFlags::Create)
        .Value("NoMutex", SQLiteOpenFlags::NoMutex)
        .Value("FullMutex", SQLiteOpenFlags::FullMutex)
        .Value("SharedCache", SQLiteOpenFlags::SharedCache)
        .Value("PrivateCache", SQLiteOpenFlags::PrivateCache)
        .Value("ProtectionComplete", SQLiteOpenFlags::ProtectionComplete)
        .Value("ProtectionCompleteUnlessOpen", SQLiteOpenFlags::ProtectionCompleteUnlessOpen)
        .Value("ProtectionCompleteUntilFirstUserAuthentication",
            SQLiteOpenFlags::ProtectionCompleteUntilFirstUserAuthentication)
        .Value("ProtectionNone", SQLiteOpenFlags::ProtectionNone);
    // Has no members of its own; it stands for the scope that the name of the nested Result enum
    // begins with.
    registry.Static("Zeph.Sqlite.SQLite3");
    auto results = registry.Enum<SQLite3::Result>("Zeph.Sqlite.SQLite3.Result");
    // The result codes have gaps, so every number up to Done is tried and those without a name are
    // skipped. A code above Done would not be registered. The UTF-8 text is a temporary that lasts
    // until the end of its statement.
    for (int code = 0; code <= static_cast<int>(SQLite3::Result::Done); ++code) {
        if (const String name = NameOf(SQLite3::Result{code}); !name.IsEmpty())
            results.Value(name.ToUtf8().c_str(), SQLite3::Result{code});
    }
    // A constructor has no address, so its parameter types are listed as template arguments and
    // must match a real constructor. BusyTimeout has no getter and can only be set.
    registry.Class<SQLiteConnection>("Zeph.Sqlite.SQLiteConnection")
        .Constructor<const String&, String, SQLiteOpenFlags, bool>(
            {"key", "databasePath", "openFlags", "storeDateTimeAsTicks = false"})
        .Property("CommandText", &SQLiteConnection::CommandText, &SQLiteConnection::SetCommandText)
        .Property("BusyTimeout", nullptr, &SQLiteConnection::SetBusyTimeout)
        .Method("Prepare", &SQLiteConnection::Prepare)
        .Method("Step", &SQLiteConnection::Step)
        .Method("GetColumnCont", &SQLiteConnection::GetColumnCont)
        .Method("ColumnName16", &SQLiteConnection::ColumnName16, {"i"})
        .Method("ReadColAs",
            [](const SQLiteConnection& self, int index, const String& typeName) {
                // The lambda settles on the form of ReadCol that takes the type as a name, and
                // gives the member its own registered name.
                return self.ReadCol(index, typeName);
            },
            {"index", "typeName"})
        .Internal()
        .Method("FinalizeStmt", &SQLiteConnection::FinalizeStmt)
        .Method("Close", &SQLiteConnection::Close);
}

void RegisterEasing(Registry& registry)
{
    // Both handles are kept because the macro below adds to the two of them in turn, once for each
    // curve.
    auto easing = registry.Static("Easing");
    auto types = registry.Enum<Easing::EaseType>("Easing.EaseType");
    registry.DelegateType<Easing::Function>("Easing.Function", {"s", "e", "v"});
    easing.AllAnyThread()
        .Field("NATURAL_LOG_OF_2", &Easing::NATURAL_LOG_OF_2)
        .Method("GetEasingFunction", &Easing::GetEasingFunction, {"easingFunction"})
        .Method("GetEasingFunctionDerivative", &Easing::GetEasingFunctionDerivative, {"easingFunction"});
// Each curve gives one enum value and two methods: a curve called Name yields the value Name, the
// method Name and the method NameD. The list comes from ZEPH_EASING_CURVES, so a curve added there
// is registered without a change here, but it does not compile until the enum value and both
// functions exist.
#define ZEPH_REGISTER(Name)                                                                                            \
    types.Value(#Name, Easing::EaseType::Name);                                                                        \
    easing.Method(#Name, &Easing::Name, {"start", "end", "value"});                                                    \
    easing.Method(#Name "D", &Easing::Name##D, {"start", "end", "value"});
    ZEPH_EASING_CURVES(ZEPH_REGISTER)
#undef ZEPH_REGISTER
}

void RegisterHelpers(Registry& registry)
{
    // The pointer leads to the variable itself, so a value set through the registry is the one
    // that C++ code reads. MaxHeight can be offered this way because it is not a constant like its
    // neighbours.
    registry.Static("FrameworkConfig").Field("MaxHeight", &FrameworkConfig::MaxHeight);
    registry.Static("GLobal").Method("DeleteDir", &GLobal::DeleteDir, {"path"});
    // A template cannot be registered as such, only one instance of it, hence the pool of Any. The
    // instance and its factory have to use the same type.
    registry.Class<Pool<Any>>("UntypedPool")
        .StaticMethod("Create", &PoolFactory::Create<Any>, {"creatFunc", "onGet", "onPut", "onDestroy", "initSize"})
        .Internal()
        .Method("Get", &Pool<Any>::Get)
        .Internal()
        .Method("Put", &Pool<Any>::Put, {"obj"})
        .Internal()
        .Method("Clear", &Pool<Any>::Clear)
        .Internal();
    registry.Class<ItemCompare>("ItemCompare")
        .AllAnyThread()
        .Constructor<>()
        .Method("Compare", &ItemCompare::Compare, {"x", "y"});
}

} // namespace

// The functions above are local to this source, so a new group takes effect only once it is called
// here. The resource bindings are handed over as a function instead of being called.
void RegisterCoreBindings(Registry& registry)
{
    registry.Include(RegisterResourcesBindings);
    RegisterDiagnostics(registry);
    RegisterTimers(registry);
    RegisterAudio(registry);
    RegisterDatabase(registry);
    RegisterEasing(registry);
    RegisterHelpers(registry);
}

} // namespace Zeph
