using System;
using System.Collections.Generic;
using System.Linq;
using Zeph.Engine;

public static class WorldMap
{
    static int Id(int x, int y) => NewMapPlugin.PosToCastleId(x, y);

    static void Configure() =>
        NewMapPlugin.config = new NewMapPluginConfig { TOTAL_MAP_GRID_SIZE = 4, TILE_WIDTH = 4, TILE_HEIGHT = 4 };

    [Test]
    public static void TheGeometryIsTheScripts()
    {
        MapUtils.TILEH = MapUtils.GRID_HEIGHT / 68;
        Assert.Equal(new Vector3(6, 0, -2), MapUtils.MapToScreen(3, 1));
        MapUtils.CastleId_to_XY(Id(12, 7), out float x, out float y);
        Assert.Equal("12|7", MapUtils.PosToList(x, y));

        Assert.Throws<NullReferenceException>(() => NewMapPlugin.MapToScreen(1, 1), "config");
        var config = new NewMapPluginConfig();
        NewMapPlugin.config = config;
        config.TILE_WIDTH = 10;
        Assert.Equal(new Vector3(5, 0, 0), NewMapPlugin.MapToScreen(1, 1));

        var inView = new List<int> { 42 };
        new MapInfoHelper(0, 4, 4, 1, 1, false).InitInViewPoint2(inView, 1, 1, 0, 0, Vector3.One, Vector3.Right * 2);
        Assert.Items("1001001", inView);
    }

    [Test]
    public static void RoutesAreFoundAndCached()
    {
        var config = new Loc_FindPathConfig { mapWidth = 4, mapHeight = 4, blockTag = 1, myState = 7 };
        config.listMapNode = new List<Loc_FindPathNode>();
        for (int x = 1; x <= 3; x++)
            config.listMapNode.Add(new Loc_FindPathNode { castleId = Id(x, 1), road = x != 2 });
        FindPathTool.InitData(config);

        var trip = new Loc_FindPathPoint { startPoint = new AStarPoint(1, 1), endPoint = new AStarPoint(3, 1) };
        Assert.Null(FindPathTool.FindPath(trip, true));
        config.myState = 8;
        FindPathTool.UpdatePathMap(new List<int> { Id(2, 1) }, 8);
        List<AStarPoint> route = FindPathTool.FindPath(trip, false);
        Assert.Items("x:2,y:1,x:3,y:1", route.Select(point => point.GetStr()));

        Assert.Null(FindPathTool.GetPathInCache("east"));
        FindPathTool.AddPathCache("east", route);
        Assert.Throws<ArgumentException>(() => FindPathTool.AddPathCache("east", new List<AStarPoint>()));
        Assert.Same(route, FindPathTool.GetPathInCache("east"));

        trip.endPoint = null;
        Assert.Throws<NullReferenceException>(() => FindPathTool.FindPath(trip, false));
    }

    [Test]
    public static void OutlinesBecomeRectanglesAndSegments()
    {
        var (corners, cells) = NewMapPlugin.GetTopPointLists(0, "1001001,1001002,1002002,1003002,1003001,1002001");
        Assert.Same(corners[1], corners[0].dicNearPoints[Id(3, 2)]);
        List<Loc_NewAreaMapPointInfo> rectangle = NewMapPlugin.GetCityCubeLists(0, corners, cells).Single();
        Assert.Items("1001001,1001002,1003002,1003001", rectangle.Select(corner => corner.cid));
        Assert.Same(corners[3], rectangle[0]);

        Loc_NewAreaMapPointInfo start = corners[3];
        var middle = new Loc_NewAreaMapPointInfo { cid = Id(2, 1), castleid = new Vector2(2, 1) };
        var noRows = new Dictionary<float, List<Loc_NewAreaMapPointInfo>>();
        NewMapPlugin.AddToNeighborhood(noRows, new List<Loc_NewAreaMapPointInfo>(), ref start, ref middle);
        Assert.Items("1001001,1003001", middle.dicNearPoints.Keys);
        Assert.False(NewMapPlugin.FindIsNeighborhood(start, Id(3, 1)));

        var rows = new ILRDictionary<int, List<int>> { [2] = new List<int> { 5, 3, 4 } };
        NewMapPath run = NewMapPlugin.ComputePaths(rows, new ILRDictionary<int, List<int>>()).Single();
        Assert.True(run.head == new Vector2(3, 2) && run.tail == new Vector2(5, 2));
        Assert.Items("3,4,5", rows[2]);
    }

    static List<Loc_MapEdgeBase> Edge(int x, int y, int state = 0, int type = 0) =>
        new List<Loc_MapEdgeBase> { new Loc_MapEdgeBase { castleId = Id(x, y), state = state, type = type } };

    [Test]
    public static void EdgesArePaintedIntoTheTexture()
    {
        Configure();
        var texture = new Texture2D(4, 4);
        var colors = new List<Color>();
        var edges = new NewMapEdge(null, texture, colors, 9, 9);
        colors.Add(Color.Red);
        Func<int, int, string> texel = (x, y) => ((Color32)texture.GetPixel(x, y)).ToString();

        edges.ClearAll();
        edges.UpdateEdgePoints(Edge(1, 4, 1).Concat(Edge(4, 1, 2, 49)).Concat(Edge(5, 1)).Concat(Edge(0, 9)).ToList());
        edges.UpdateSingleEdgePoints(Edge(2, 2, 1, 10), Color.Blue);
        edges.UpdateSingleEdgePoints(Edge(3, 2), Color.Blue);
        Assert.Equal("(255, 255, 255, 250)", texel(3, 3));
        Assert.Equal("(0, 0, 255, 52)", texel(1, 2));

        edges.ClearSingleEdge();
        Assert.Equal("(255, 0, 0, 1)", texel(0, 0));
        Assert.Equal("(255, 255, 255, 0)", texel(1, 2));
        Assert.Equal(2, texture.GetPixels32().Count(pixel => pixel.a > 0));
        edges.UpdateEdgePoints(Edge(2, 2));
        edges.ClearSingleEdge();
        Assert.Equal("(255, 255, 255, 1)", texel(1, 2));

        Zeph.Engine.Object.DestroyImmediate(texture);
        edges.UpdateEdgePoints(Edge(1, 1));
        edges.ClearAll();
    }

    [Test]
    public static void TheFirstOwnerOfACellStays()
    {
        NewMapDataExtra.ReadEdgeData(7, new List<uint> { 1 });
        NewMapDataExtra.ReadEdgeData(9, new List<uint> { 1, 2 });
        Assert.Items("7,9,0", new uint[] { 1, 2, 3 }.Select(NewMapDataExtra.GetMapPosBelong));
        Assert.False(NewMapDataExtra.IsInited());
        NewMapDataExtra.ReadRiverData(new List<uint> { 3 });
        Assert.True(NewMapDataExtra.IsInited() && NewMapDataExtra.IsMapRiver(3));
        NewMapDataExtra.Clear();
        Assert.False(NewMapDataExtra.IsMapRiver(3) || NewMapDataExtra.GetMapPosBelong(1) != 0);
    }

    [Test]
    public static void MarchesCallBackWithTheScriptsOwnObjects()
    {
        Configure();
        var route = new List<int> { Id(1, 1) };
        var march = new Loc_RouteHeroInfo { pathLine = route, totalTime = 2, item = route };
        var heroes = new ILRDictionary<string, NewMapRouteHeroNode> { ["a"] = new NewMapRouteHeroNode(march) };
        route.Add(Id(2, 2));
        var calls = new List<object>();
        Action<Loc_RouteHeroInfo> create = info => info.obj = new SceneObject("Hero");
        Action<Loc_RouteHeroInfo, Loc_RouteHeroStatus> update = (info, status) => calls.Add(status.nextcastleId);
        heroes["a"].UpdateHeroPos(1, Vector3.Zero, 99, 99, create, null, update, out Vector3 position);
        Assert.True(position == new Vector3(4, 0, 0) && march.obj.Transform.Position == position);
        heroes["a"].UpdateHeroPos(1, Vector3.Zero, 1, 1, null, info => calls.Add(info == march), null, out position);
        Assert.Same(route, march.item);
        Assert.Null(march.uname);

        var straight = new NewMapStraightHeroNode { minX = -9, maxX = 9, minY = -9, maxY = 9 };
        straight.nodeInfo = new Loc_StraightHeroInfo { destPos = new Vector3(8, 0, 0), time = 4, fromCaslte = 5 };
        straight.GetVisibleNodes(1, info => info.obj = march.obj, null, out position);
        Assert.Equal(new Vector3(2, 0, 0), march.obj.Transform.Position);
        straight.GetVisibleNodes(5, null, info => calls.Add(info.fromCaslte), out position);
        Assert.Items("1002002,True,5", calls);
    }

    [Test]
    public static void AGroupLetsItsCallbacksDropMovers()
    {
        Transform world = new SceneObject("World").Transform;
        world.EulerAngles = new Vector3(0, 90, 0);
        var group = new PathNode { minX = -9, maxX = 9, minY = -9, maxY = 9 };
        group.Init("Traders", world);
        Assert.True(world.Find("Traders").Forward == Vector3.Right);
        List<PathNodeInfo> movers = group.list;
        foreach (string name in new[] { "a", "b", "c" })
            movers.Add(new PathNodeInfo { aname = name, type = name == "c" ? 0 : 1, time = 4, destPos = Vector3.One });

        Action<PathNodeInfo, PathNode> create = (mover, owner) =>
        {
            Assert.Same(group, owner);
            mover.obj = mover.obj ?? new SceneObject(mover.aname);
            mover.obj.Transform.SetParent(owner.node.Transform);
        };
        group.GetVisibleNodes(1, create, null);
        group.GetVisibleNodes(6, create, mover => movers.Remove(mover));
        Assert.Items("c", movers.Select(mover => mover.aname));
        Assert.True(movers[0].obj.Transform.Position == new Vector3(0.5f, 0, 0.5f));

        group.Delete();
        Assert.True(movers.Count == 0 && world.ChildCount == 0);
    }

    [Test]
    public static void HexagonsAreFoundAndPlaced()
    {
        List<string> ring = GLobal.SearchAroud("5,5", 1);
        Assert.Same(ring, GLobal.RoundPid);
        GLobal.SearchAroud(0, 0, 2);
        Assert.True(ring.Count == 6 && GLobal.RoundPid.Count == 12);
        int x = 0, z = -1;
        GLobal.SearchOneDirection(ref x, ref z, 3);
        Assert.True(x == -1 && z == 0);
        Assert.True(GLobal.GetWorldPosByMapPos(new Vector3(1, 0, 1)) == new Vector3(0.8660254f, 0, -1.5f));
        Assert.True(GLobal.SmallMapTool.Tiled2World(new Vector2(1, 2)) == new Vector2(0.8660254f, -3));

        GLobal.SmallMapTool.SetSmallMapParams(new Vector2(10, 20), 100, 200, 50, 25);
        Assert.Equal(new Vector2(25, -12.5f), GLobal.SmallMapTool.WorldToMap(new Vector3(60, 9, -80)));
        Assert.Equal(new Vector3(60, 0, -80), GLobal.SmallMapTool.MapToWorld(new Vector2(25, -12.5f)));
    }
}
