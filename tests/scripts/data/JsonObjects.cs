using System;
using System.Collections.Generic;
using System.IO;
using Zeph.Data;
using Zeph.Engine;

public static class JsonObjects
{
    public enum Rank : byte { Private, Captain }

    public class Unit
    {
        public long Id;
    }

    public class Hero : Unit
    {
        public string Name = "nobody";
        public Rank Rank;
        public float Speed { get; set; }
        public int? Age;
        public Vector2 At;
        public List<Hero> Squad;
        public ILRDictionary<int, Rank[]> Posts;
        public object Extra;
        int _secret = 1;
    }

    const string Text = "{'Id':9007199254740993,'Name':'赵\\n','Rank':1,'Speed':0.1,'Age':null,'At':{'x':1.0,'y':-2.5}," +
        "'Squad':[null],'Posts':{'-7':[0,1]},'Extra':{'deep':[true]}}";

    static string Quoted(string text) => text.Replace('\'', '"');

    [Test]
    public static void AnObjectIsWrittenAsItWasRead()
    {
        Hero hero = Json.Read<Hero>(Quoted(Text));
        Assert.Equal((9007199254740993, "赵\n", 0.1f, Rank.Captain), (hero.Id, hero.Name, hero.Speed, hero.Posts[-7][1]));
        Assert.Equal(Quoted(Text), Json.Write(hero));
        Assert.Equal(Quoted("{'n':3,'list':['a',null]}"), Json.Write(new { n = 3, list = new[] { "a", null } }));

        hero = Json.Read<Hero>(Quoted("{'Squad':[{'Rank':'Captain','Age':3.0,'Extra':5,'_secret':2,'Other':[]}]}")).Squad[0];
        Assert.Equal(("nobody", Rank.Captain, (int?)3, (object)5), (hero.Name, hero.Rank, hero.Age, hero.Extra));
    }

    [Test]
    public static void TheGenericReadTakesReadersAndValues()
    {
        var reader = new JsonReader(Quoted("{'Name':'}\\''} [1,2] 3"));
        Assert.Equal("}\"", Json.Read<Hero>(reader).Name);
        Assert.Items("1,2", Json.Read<List<int>>(reader));
        Assert.Equal((3, true), (Json.Read<int>(reader), reader.IsAtEnd));
        Assert.Throws<FormatException>(() => reader.Read());
        Assert.Equal(4L, Json.Read<Unit>(new StringReader(Quoted("{'Id':4} rest"))).Id);

        JsonValue value = JsonValue.Parse(Quoted(Text));
        Assert.Equal(new Vector2(1, -2.5f), Json.Read<Vector2>(value["At"]));
        Assert.Equal((JsonKind.Null, "赵\n", 1), (value["Age"].Kind, (string)value["Name"], (int)value["Rank"]));
        Assert.Items("0,1", value["Posts"]["-7"]);
        Assert.Throws<KeyNotFoundException>(() => value["Nope"].ToJson());
        Assert.Throws<InvalidCastException>(() => value[0].ToJson());
    }

    [Test]
    public static void BadInputIsAnErrorThatSaysWhere()
    {
        Assert.Throws<FormatException>(() => Json.Read<Hero>(Quoted("{'Squad':[{'Age':3e9}]}")), "/Squad/0/Age");
        foreach (string bad in new[] { "", "{'Id':", "{'Id':1.5}", "{'Name':1}", "{'Rank':256}", "{'Rank':'General'}",
                     "{'Posts':{'x':[]}}", "{'At':[]}", "{'Speed':true}", "[]", new string('[', 1000000) })
            Assert.Throws<FormatException>(() => Json.Read<Hero>(Quoted(bad)));
        Assert.Throws<FormatException>(() => Json.Read<SceneObject>("{}"));

        var loop = new Hero();
        loop.Extra = loop;
        Assert.Throws<InvalidOperationException>(() => Json.Write(loop), "contains itself");
        Assert.Throws<NotSupportedException>(() => Json.Write(new SceneObject()));
    }
}
