using System.Collections.Generic;
using Zeph.Engine;
using Zeph.I18n;
using Zeph.Sqlite;

/// <summary>Shows a table of the encrypted "cfg" database, strongest hero first.</summary>
public static class HeroTable
{
    // The build encrypts the database with the same key.
    const string Key = "sample";

    public class Hero
    {
        public int id = 0;
        public string name = null;
        public int level = 0;
        public float speed = 0;
    }

    public static void Open(Transform parent)
    {
        int line = 0;
        AddLine(parent, line++, Bold("名字"), Bold("等级"), Bold("速度"));
        foreach (Hero hero in ReadHeroes())
            AddLine(parent, line++, Lang.Get(hero.name), hero.level.ToString(), hero.speed.ToString("F2"));
    }

    static string Bold(string key) => "<b>" + Lang.Get(key) + "</b>";

    static List<Hero> ReadHeroes()
    {
        var connection = new SQLiteConnection(Key, FileStrategy.FindOrCopyDB("cfg"), SQLiteOpenFlags.ReadOnly);
        try
        {
            List<Hero> heroes = Ilrt.TableAsList<Hero>(connection, "SELECT * FROM hero");
            Ilrt.Sort(heroes, (a, b) => a.level != b.level ? b.level - a.level : a.id - b.id,
                new[] { "level", "id" }, new[] { true, false });
            return heroes;
        }
        finally
        {
            connection.Close();
        }
    }

    static void AddLine(Transform parent, int line, params string[] cells)
    {
        for (int column = 0; column < cells.Length; ++column)
        {
            var text = new SceneObject("Cell").AddComponent<Text>();
            text.Value = cells[column];
            text.FontSize = 32;
            text.Color = Color.White;
            text.Alignment = TextAnchor.MiddleCenter;

            var cell = (RectTransform)text.Transform;
            cell.SetParent(parent, false);
            cell.AnchorMin = cell.AnchorMax = new Vector2((column + 0.5f) / cells.Length, 1);
            cell.SizeDelta = new Vector2(220, 60);
            cell.AnchoredPosition = new Vector2(0, -60 - 70 * line);
        }
    }
}
