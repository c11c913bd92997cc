// Members a later version of the game might add to a saved class, of every kind the stream
// format can hold: arrays of every shape Mono writes (rectangular, jagged, with lower bounds; it
// cannot write jagged arrays with lower bounds) and element
// kind, every primitive (decimal, char, time span...), structs nested in structs, classes of
// other libraries, hashtables, boxed values and cycles (back to the owner too). A surrogate
// writes a class's own fields with these before, among and after them; a reader that skips
// what it does not know must still load every known field.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Numerics;
using System.Reflection;
using System.Runtime.Serialization;

[Serializable] public struct FutureInner { public char C; public decimal D; public TimeSpan T; public FutureColor Color; }
[Serializable] public struct FuturePoint { public int X; public double Y; public FutureInner In; public string Label; }
[Serializable] public class FutureNode { public string Name; public FutureNode Next; public object Back; public FuturePoint At; }
public enum FutureColor : byte { Red = 1, Green = 2 }

public class FutureSurrogate : ISerializationSurrogate {
    public void GetObjectData(object obj, SerializationInfo info, StreamingContext context) {
        MemberInfo[] fields = FormatterServices.GetSerializableMembers(obj.GetType());
        FutureMembers.AddTo(info, "a_", obj);
        for (int i = 0; i < fields.Length; ++i) {
            var f = (FieldInfo)fields[i];
            info.AddValue(f.Name, f.GetValue(obj), f.FieldType);
            if (i == fields.Length / 2) FutureMembers.AddTo(info, "m_", obj);
        }
        FutureMembers.AddTo(info, "z_", obj);
    }
    public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector) {
        throw new NotSupportedException();
    }

    // A formatter's selector that writes these types with future members.
    public static SurrogateSelector For(params Type[] types) {
        var s = new SurrogateSelector();
        foreach (var t in types) s.AddSurrogate(t, new StreamingContext(StreamingContextStates.All), new FutureSurrogate());
        return s;
    }
}

public static class FutureMembers {
    public static void AddTo(SerializationInfo info, string tag, object owner) {
        var grid = new int[2, 3] { { 1, 2, 3 }, { 4, 5, 6 } };
        var cube = new double[2, 2, 2];
        cube[1, 1, 1] = 2.5;
        var jagged = new int[][] { new[] { 1 }, null, new[] { 2, 3 } };
        var jaggedGrid = new string[][,] { new string[1, 2] { { "p", "q" } }, null };
        var offset = Array.CreateInstance(typeof(long), new[] { 3 }, new[] { 5 });
        offset.SetValue(7L, 6);
        var offsetGrid = Array.CreateInstance(typeof(string), new[] { 2, 2 }, new[] { 1, -1 });
        offsetGrid.SetValue("x", 2, 0);
        var objGrid = new object[2, 2] { { 1, "s" }, { null, new FuturePoint { X = 3 } } };
        var strGrid = new string[2, 2] { { "a", null }, { "a", "b" } };
        var inner = new FutureInner { C = '中', D = 12.345m, T = TimeSpan.FromMinutes(90), Color = FutureColor.Green };
        var point = new FuturePoint { X = 4, Y = -0.5, In = inner, Label = "p" };
        var structGrid = new FuturePoint[1, 2];
        structGrid[0, 1] = point;
        var table = new Hashtable { { 1, "one" }, { "two", 2.0 }, { 'c', 1.5m }, { "grid", grid } };
        var a = new FutureNode { Name = "a", At = point };
        var b = new FutureNode { Name = "b", Next = a, Back = owner };
        a.Next = b;
        a.Back = a;
        var nulls = new object[600];
        nulls[599] = a;

        info.AddValue(tag + "grid", grid);
        info.AddValue(tag + "cube", cube);
        info.AddValue(tag + "jagged", jagged);
        info.AddValue(tag + "jaggedGrid", jaggedGrid);
        info.AddValue(tag + "offset", offset, typeof(Array));
        info.AddValue(tag + "offsetGrid", offsetGrid, typeof(object));
        info.AddValue(tag + "objGrid", objGrid);
        info.AddValue(tag + "strGrid", strGrid);
        info.AddValue(tag + "boolGrid", new bool[2, 1] { { true }, { false } });
        info.AddValue(tag + "floatGrid", new float[1, 3] { { 1, 2, 3 } });
        info.AddValue(tag + "structGrid", structGrid);
        info.AddValue(tag + "structs", new[] { point, new FuturePoint() });
        info.AddValue(tag + "decimal", 79228162514264337593543950335m);
        info.AddValue(tag + "char", 'é');
        info.AddValue(tag + "span", TimeSpan.FromTicks(-12345));
        info.AddValue(tag + "decimals", new[] { 1.5m, -0.0001m, 0m });
        info.AddValue(tag + "chars", "aé中😀z".ToCharArray());
        info.AddValue(tag + "spans", new[] { TimeSpan.Zero, TimeSpan.MaxValue });
        info.AddValue(tag + "dates", new[] { new DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind.Utc) });
        info.AddValue(tag + "sbytes", new sbyte[] { -1, 2 });
        info.AddValue(tag + "ushorts", new ushort[] { 65535 });
        info.AddValue(tag + "ulongs", new ulong[] { ulong.MaxValue });
        info.AddValue(tag + "doubles", new[] { double.NaN, 1e300 });
        info.AddValue(tag + "colors", new[] { FutureColor.Red, FutureColor.Green });
        info.AddValue(tag + "color", FutureColor.Green);
        info.AddValue(tag + "point", point);
        info.AddValue(tag + "boxedPoint", (object)point, typeof(object));
        info.AddValue(tag + "boxedInt", (object)5, typeof(object));
        info.AddValue(tag + "boxedDecimal", (object)2.5m, typeof(object));
        info.AddValue(tag + "nullable", (int?)7, typeof(int?));
        info.AddValue(tag + "complex", new Complex(1, -2));
        info.AddValue(tag + "uri", new Uri("https://example.com/a?b=c"));
        info.AddValue(tag + "guid", new Guid("00112233-4455-6677-8899-aabbccddeeff"));
        info.AddValue(tag + "table", table);
        info.AddValue(tag + "decimalList", new List<decimal> { 1m, 2m });
        info.AddValue(tag + "charList", new List<char> { 'x', '中' });
        info.AddValue(tag + "byName", new Dictionary<string, object> { { "k", point }, { "n", null }, { "self", owner } });
        info.AddValue(tag + "stack", new Stack<TimeSpan>(new[] { TimeSpan.FromSeconds(1) }));
        info.AddValue(tag + "node", a);
        info.AddValue(tag + "nulls", nulls);
        info.AddValue(tag + "owner", owner, typeof(object));
        info.AddValue(tag + "nothing", null, typeof(object));
        info.AddValue(tag + "text", "later " + tag);
    }
}
