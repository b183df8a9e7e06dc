using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using Zeph.Engine;
using Zeph.I18n;

/// <summary>An island with two territories. A tap sends the army on its way, and a drag moves the view.</summary>
public static class MapScreen
{
    const int Size = 20;
    const float Tile = 4;
    const float SecondsPerCell = 0.3f;
    const int Nobody = 0, Player = 1, Rival = 2;

    // A line for each y, from 1: '.' is grass, '~' water, '=' a bridge, '^' a peak and 'C' a city.
    static readonly string[] Terrain =
    {
        "~~......~~.......~~~",
        "~........~...^^....~",
        "..^^.....~....^.....",
        "..^......~~.........",
        "..........=.....C...",
        "..........~.........",
        "....C.....~~........",
        "...........~..^.....",
        "........^..~..^^....",
        ".......^^..=........",
        "...^....^..~~.......",
        "..^^........~~~=~~..",
        "........^........~~~",
        "....^..^^...........",
        "...........^....^...",
        "....C......^^.......",
        "..............C.....",
        ".^^.....^...........",
        "~.^.....^^.......^.~",
        "~~~...............~~",
    };

    // The cells at which each owner's border turns, counter-clockwise.
    static readonly Dictionary<int, int[]> Borders = new Dictionary<int, int[]>
    {
        [Player] = new[] { Id(4, 5), Id(9, 5), Id(9, 7), Id(7, 7), Id(7, 10), Id(4, 10) },
        [Rival] = new[] { Id(2, 14), Id(7, 14), Id(7, 17), Id(6, 17), Id(6, 19), Id(4, 19), Id(4, 17), Id(2, 17) },
    };

    static readonly List<Color> OwnerColors = new List<Color> { new Color32(242, 178, 76), new Color32(214, 69, 65) };

    static readonly Dictionary<int, int> Owners = new Dictionary<int, int>();
    static Transform _stage;
    static NewMapEdge _routeMarks;
    static NewMapRouteHeroNode _army;

    /// <summary>The map fills the screen, so the canvas around `parent` is hidden until the player goes back.</summary>
    public static void Open(Transform parent)
    {
        Canvas menu = parent.GetComponentInParent<Canvas>();
        menu.SceneObject.SetActive(false);
        _stage = ZPResources.LoadInstance("Map/MapScreen").Transform;
        NewMapPlugin.config =
            new NewMapPluginConfig { TOTAL_MAP_GRID_SIZE = Size, TILE_WIDTH = Tile, TILE_HEIGHT = Tile, COS = Tile };

        BuildTerrain();
        BuildTerritories();
        BuildMinimap();
        _army = new NewMapRouteHeroNode(new Loc_RouteHeroInfo { pathLine = new List<int> { Id(6, 8) } });
        _stage.Find("View").Position = NewMapPlugin.MapToScreen(6, 8) + Vector3.Right * 5;
        Say(Lang.Get("点击地图，军队就会出发"));

        var surface = Find<EventTrigger>("Canvas/Surface");
        surface.Add(EventTriggerType.PointerClick, data => Tap((PointerEventData)data));
        surface.Add(EventTriggerType.Drag, data => Pan((PointerEventData)data));
        surface.StartRoutine(March());
        Find<Button>("Canvas/Back").OnClick.AddListener(() =>
        {
            Zeph.Engine.Object.Destroy(_stage.SceneObject);
            menu.SceneObject.SetActive(true);
        });
    }

    static void BuildTerrain()
    {
        var texture = new Texture2D(Size, Size);
        var grid = new Loc_FindPathConfig { mapWidth = Size + 1, mapHeight = Size + 1, blockTag = 1, myState = Player };
        for (int x = 1; x <= Size; x++)
        {
            for (int y = 1; y <= Size; y++)
            {
                char kind = Terrain[y - 1][x - 1];
                Vector3 texel = NewMapPlugin.WorldToTile(x, y);
                texture.SetPixel((int)texel.x, (int)texel.y, ColorOf(kind) * ((x + y) % 2 == 0 ? 1 : 0.95f));
                if (kind != '~' && kind != '^')
                    grid.listMapNode.Add(new Loc_FindPathNode { castleId = Id(x, y), road = kind != 'C' });
                if (kind == '^' || kind == 'C')
                    AddPiece(kind == 'C' ? "City" : "Peak").Position = NewMapPlugin.MapToScreen(x, y);
            }
        }
        texture.Apply();
        Find<MeshRenderer>("Ground").Material.SetTexture("_Terrain", texture);
        FindPathTool.InitData(grid);
    }

    static void BuildTerritories()
    {
        Owners.Clear();
        foreach (int owner in Borders.Keys)
        {
            var (corners, outline) = NewMapPlugin.GetTopPointLists(0, string.Join(",", Walk(Borders[owner])));
            foreach (List<Loc_NewAreaMapPointInfo> rectangle in NewMapPlugin.GetCityCubeLists(0, corners, outline))
            {
                for (float x = rectangle[0].castleid.x; x <= rectangle[2].castleid.x; x++)
                {
                    for (float y = rectangle[0].castleid.y; y <= rectangle[2].castleid.y; y++)
                        Owners[Id(x, y)] = owner;
                }
            }
            if (owner == Player)
                Fill(corners.Select(corner => corner.castleid).ToList());
        }

        // The shader takes an edge's type as a bit for each side.
        int[] sides = { Id(0, 0) - Id(1, 0), Id(1, 0) - Id(0, 0), -1, 1 };
        NewEdgeLayer("_Edges").UpdateEdgePoints(Owners.Select(cell => new Loc_MapEdgeBase
        {
            castleId = cell.Key,
            state = cell.Value,
            type = sides.Select((step, side) => OwnerOf(cell.Key + step) == cell.Value ? 0 : 1 << side).Sum(),
        }).ToList());
        _routeMarks = NewEdgeLayer("_Route");
    }

    /// <summary>Every cell of a closed border, as a server would send it.</summary>
    static IEnumerable<int> Walk(int[] turns)
    {
        for (int i = 0; i < turns.Length; i++)
        {
            Vector3 end = NewMapPlugin.CastleIdToPos(turns[(i + 1) % turns.Length]);
            for (Vector3 cell = NewMapPlugin.CastleIdToPos(turns[i]); cell != end; cell += (end - cell).Normalized)
                yield return Id(cell.x, cell.y);
        }
    }

    static void Fill(List<Vector2> corners)
    {
        var polygon = new List<Vector3>();
        for (int i = 0; i < corners.Count; i++)
        {
            // A corner is the centre of its cell, half a cell inside both sides that meet there.
            Vector2 before = corners[(i + corners.Count - 1) % corners.Count], after = corners[(i + 1) % corners.Count];
            Vector2 along = ((corners[i] - before).Normalized + (after - corners[i]).Normalized) / 2;
            polygon.Add(NewMapPlugin.MapToScreen(corners[i].x + along.y, corners[i].y - along.x));
        }
        var area = Find<Area>("Territory/Fill");
        area.SetPoints(polygon);
        area.Refresh();
    }

    static NewMapEdge NewEdgeLayer(string textureName)
    {
        var texture = new Texture2D(Size, Size);
        Find<MeshRenderer>("Ground").Material.SetTexture(textureName, texture);
        var layer = new NewMapEdge(_stage.SceneObject, texture, OwnerColors, Size, Size);
        layer.ClearAll();
        return layer;
    }

    static void BuildMinimap()
    {
        const float side = 27;
        GLobal.SmallMapTool.SetSmallMapParams(new Vector2(0, Size * Tile / 2), Size * Tile, Size * Tile, side, side);
        var paint = new MaterialPropertyBlock();
        for (int row = 0; row * 1.5f <= side; row++)
        {
            for (int column = 0; column * 1.5f <= side; column++)
            {
                Vector3 cell = CellUnderHexagon(column, row);
                if (!IsOnMap(cell))
                    continue;
                int owner = OwnerOf(Id(cell.x, cell.y));
                Transform hexagon = AddPiece("Hexagon");
                hexagon.Position = CentreOfHexagon(column, row);
                GLobal.SmallMapTool.DrawGridBorder(BorderMask(column, row, owner), hexagon.GetComponent<MeshFilter>());
                Color land = ColorOf(KindOf(cell)) * (0.9f + (column + row % 2) % 3 * 0.04f);
                paint.SetColor("_Color", owner == Nobody ? land : OwnerColors[owner - 1]);
                hexagon.GetComponent<MeshRenderer>().SetPropertyBlock(paint);
            }
        }
    }

    static int BorderMask(int column, int row, int owner)
    {
        int mask = 0;
        for (int direction = 0; direction < 6 && owner != Nobody; direction++)
        {
            int x = column, z = row;
            GLobal.SearchOneDirection(ref x, ref z, direction);
            Vector3 neighbour = CellUnderHexagon(x, z);
            if (OwnerOf(Id(neighbour.x, neighbour.y)) != owner)
                mask |= 32 >> direction;
        }
        return mask;
    }

    static Vector2 CentreOfHexagon(int column, int row)
    {
        Vector3 centre = GLobal.GetWorldPosByMapPos(new Vector3(column, 0, row));
        return new Vector2(centre.x, centre.z);
    }

    static Vector3 CellUnderHexagon(int column, int row) =>
        NewMapPlugin.ScreenToMap(GLobal.SmallMapTool.MapToWorld(CentreOfHexagon(column, row)));

    static void Tap(PointerEventData tap)
    {
        if (tap.Dragging)
            return;
        Vector3 from = NewMapPlugin.ScreenToMap(_army.GetHeroWorldPos(Math.Min(Time.Now, _army.info.endTime)));
        Vector3 to = NewMapPlugin.ScreenToMap(GroundAt(tap.Position));
        if (to == from || !IsOnMap(to))
            return;

        var trip = new Loc_FindPathPoint
        {
            startPoint = new AStarPoint((int)from.x, (int)from.y),
            endPoint = new AStarPoint((int)to.x, (int)to.y),
        };
        List<AStarPoint> route = FindPathTool.FindPath(trip, KindOf(to) == 'C');
        if (route == null)
        {
            Say(Lang.Get("无法到达那里"));
            return;
        }

        Say(Lang.Get("行军 {0} 格", route.Count));
        List<int> cells = route.ConvertAll(point => Id(point.x, point.y));
        _routeMarks.ClearSingleEdge();
        _routeMarks.UpdateSingleEdgePoints(cells.ConvertAll(id => new Loc_MapEdgeBase { castleId = id }), Color.White);
        cells.Insert(0, Id(from.x, from.y));
        Loc_RouteHeroInfo march = _army.info;
        march.pathLine = cells;
        march.startTime = Time.Now;
        march.totalTime = route.Count * SecondsPerCell;
        march.endTime = march.startTime + march.totalTime;
    }

    static void Pan(PointerEventData drag)
    {
        Transform view = _stage.Find("View");
        Vector3 centre = view.Position + GroundAt(drag.Position - drag.Delta) - GroundAt(drag.Position);
        const float width = Size * Tile;
        view.Position = new Vector3(Mathf.Clamp(centre.x, 0, width), 0, Mathf.Clamp(centre.z, -width / 2, width / 2));
    }

    static IEnumerator March()
    {
        Camera camera = Find<Camera>("View/Camera");
        Transform view = _stage.Find("View"), marker = _stage.Find("Minimap/Marker");
        Action<Loc_RouteHeroInfo> show = info => info.obj = info.obj ?? AddPiece("Army").SceneObject;
        Action<Loc_RouteHeroInfo> hide = info =>
        {
            Zeph.Engine.Object.Destroy(info.obj);
            info.obj = null;
        };
        while (true)
        {
            float height = 2 * camera.OrthographicSize;
            _army.UpdateHeroPos(Time.Now, view.Position, height * camera.Aspect, height, show, hide,
                (info, status) => { }, out Vector3 army);
            marker.Position = (Vector3)GLobal.SmallMapTool.WorldToMap(army) + Vector3.Back;
            yield return null;
        }
    }

    static Vector3 GroundAt(Vector2 pixel)
    {
        Camera camera = Find<Camera>("View/Camera");
        Vector3 point = NewMapPlugin.ScreenToWorldPoint(camera, pixel), sight = camera.Transform.Forward;
        return point - sight * (point.y / sight.y);
    }

    static Color ColorOf(char kind) =>
        kind == '~' ? new Color32(62, 128, 172) : kind == '=' ? new Color32(166, 124, 82) : new Color32(112, 166, 92);

    static int Id(float x, float y) => NewMapPlugin.PosToCastleId(x, y);
    static char KindOf(Vector3 cell) => Terrain[(int)cell.y - 1][(int)cell.x - 1];
    static bool IsOnMap(Vector3 cell) => cell.x >= 1 && cell.x <= Size && cell.y >= 1 && cell.y <= Size;
    static int OwnerOf(int cell) => Owners.TryGetValue(cell, out int owner) ? owner : Nobody;
    static void Say(string text) => Find<Text>("Canvas/Banner/Caption").Value = text;
    static Transform AddPiece(string name) => ZPResources.LoadInstance("Map/Pieces/" + name, _stage, false).Transform;
    static T Find<T>(string path) where T : Component => _stage.Find(path).GetComponent<T>();
}
