using Zeph.Engine;
using Zeph.Sqlite;

/// A game that says in the log what happens to it. It has the name that the start scene asks for.
public class SampleGame
{
#if Patched
    const string Edition = "patched";
#else
    const string Edition = "shipped";
#endif

    bool _hasUpdated, _hasLateUpdated;

    static void Say(string text) => Log.Info("game: " + text);

    public void Start() => Say(Edition + " started");

    public void Hang()
    {
        Say("hangs");
        while (true)
        {
        }
    }

    public void Report()
    {
        Transform card = ZPResources.LoadInstance("Card").Transform;
        Say($"{Edition} {VersionManager.GetVersion()} with {card.GetChild(0).Name}");
        Application.Quit();
    }

    /// Also whether the card has its image, and the text of the table "t" in the database "cfg" or why that cannot be
    /// read.
    public void ReportWithTable()
    {
        string table;
        try
        {
            table = ReadTable();
        }
        catch (System.Exception exception)
        {
            table = exception.Message;
        }
        Transform part = ZPResources.LoadInstance("Card").Transform.GetChild(0);
        Image image = part.GetComponent<Image>();
        string look = image != null && image.Sprite != null ? "drawn" : "blank";
        Say($"{Edition} {VersionManager.GetVersion()} with {part.Name}, {look}, and {table}");
        Application.Quit();
    }

    static string ReadTable()
    {
        var connection = new SQLiteConnection("key", FileStrategy.FindOrCopyDB("cfg"), SQLiteOpenFlags.ReadOnly);
        try
        {
            connection.CommandText = "SELECT v FROM t";
            connection.Prepare();
            return connection.Step() == SQLite3.Result.Row ? (string)connection.ReadCol(0, typeof(string)) : "no row";
        }
        finally
        {
            connection.Close();
        }
    }

    /// Texts that a game may save, lone halves of surrogate pairs included, since C# strings may hold them.
    static readonly string[] Saved =
    {
        "plain", "名前 😀 é", "\uD800", "a\uDC00b", "\uDBFF\uDBFF\uDFFF", "\"quoted\" \\ / \u0001\n\t\u007F", "",
    };

    /// Saves every text of Saved, a number and "spoiled", and writes to the debug log.
    public void SavePreferences()
    {
        GameLogger.Instance.Init();
        GameLogger.Instance.Write("saving");
        for (int i = 0; i < Saved.Length; ++i)
            Preferences.SetString("text" + i, Saved[i]);
        Preferences.SetString("spoiled", "abc");
        Preferences.SetFloat("volume", 0.7f);
        Preferences.Save();
        Say("saved");
        Application.Quit();
    }

    /// Says which texts of Saved the preferences hold as they were saved, and whether "spoiled" is still there.
    public void ReportPreferences()
    {
        var kept = new System.Text.StringBuilder();
        for (int i = 0; i < Saved.Length; ++i)
            kept.Append(Preferences.GetString("text" + i, "none") == Saved[i] ? "y" : "n");
        Say($"kept {kept} {Preferences.GetFloat("volume")} spoiled {Preferences.HasKey("spoiled")}");
        Application.Quit();
    }

    public void Recheck()
    {
        Say($"{VersionManager.GetVersionNum()} of {VersionManager.GetOriginVersion()} at {UrlConfig.CreateFullUrl("a.php")}");
        LoadingProfiler.SetTimeLogin(0.25f);
        VersionManager.TestHotUpdate = true;
        VersionManager.Check((error, forced, type) => Say($"{error ?? "no error"} {forced} {type}"));
    }

    public void Update()
    {
        if (!_hasUpdated)
            Say("update");
        _hasUpdated = true;
    }

    public void LateUpdate()
    {
        if (_hasUpdated && !_hasLateUpdated)
            Say("late update");
        _hasLateUpdated = _hasUpdated;
    }

    public void OnApplicationFocus(bool hasFocus) => Say("focus " + hasFocus);
    public void OnApplicationPause(bool isPaused) => Say("pause " + isPaused);
    public void OnApplicationQuit() => Say("quit");
    public void OnDestroy() => Say("destroy");
}

public class Incomplete
{
    public void Start() => Log.Info("game: incomplete started");
    public void Update() {}
}
