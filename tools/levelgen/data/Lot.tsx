<?xml version="1.0" encoding="UTF-8"?>
<!-- A cell's code is its tile's id plus one. A car is one large tile, which the editor draws from its bottom left cell. -->
<tileset version="1.8" name="Lot" tilewidth="80" tileheight="80" tilecount="15" columns="0">
 <tile id="0"><image source="Person.png"/></tile>
 <tile id="32"><image source="SmallDown.png"/></tile>
 <tile id="33"><image source="SmallRight.png"/></tile>
 <tile id="34"><image source="MiddleDown.png"/></tile>
 <tile id="35"><image source="MiddleRight.png"/></tile>
 <tile id="36"><image source="BigDown.png"/></tile>
 <tile id="37"><image source="BigRight.png"/></tile>
 <tile id="39"><image source="WallHor.png"/></tile>
 <tile id="40"><image source="WallVert.png"/></tile>
 <tile id="48"><image source="Obstacle.png"/></tile>
 <tile id="54"><image source="RoadBend.png"/></tile>
 <tile id="55"><image source="RoadBend.png"/></tile>
 <tile id="56"><image source="RoadHor.png"/></tile>
 <tile id="58"><image source="RoadBend.png"/></tile>
 <tile id="59"><image source="RoadVert.png"/></tile>
</tileset>
