// One text form of a deserialised object graph, shared by the Mono interoperability programs:
// two graphs hold the same values when their texts are equal.
using System;
using System.Collections;
using System.Numerics;
using System.Reflection;
using System.Text;

public static class GraphDump {
    public static string Of(object o) { var sb = new StringBuilder(); Dump(o, sb, 0); return sb.ToString(); }

    public static void Dump(object o, StringBuilder sb, int depth) {
        if (depth > 30) { sb.Append("..."); return; }
        if (o == null) { sb.Append("null"); return; }
        if (o is string) { sb.Append('"').Append((string)o).Append('"'); return; }
        if (o is DateTime) { var t = (DateTime)o; sb.Append("date(").Append(t.Ticks).Append(',').Append(t.Kind).Append(')'); return; }
        if (o is BigInteger || o is Enum) { sb.Append(o.ToString()); return; }
        if (o is float) { sb.Append(((float)o).ToString("R")); return; }
        if (o is double) { sb.Append(((double)o).ToString("R")); return; }
        if (o is char) { sb.Append("char(").Append((int)(char)o).Append(')'); return; }
        if (o.GetType().IsPrimitive) { sb.Append(o.ToString()); return; }
        if (o is IDictionary) {
            sb.Append('{');
            foreach (DictionaryEntry e in (IDictionary)o) { Dump(e.Key, sb, depth + 1); sb.Append(':'); Dump(e.Value, sb, depth + 1); sb.Append(','); }
            sb.Append('}'); return;
        }
        if (o is IList) {
            sb.Append(o is Array ? "arr[" : "list[");
            foreach (var e in (IList)o) { Dump(e, sb, depth + 1); sb.Append(','); }
            sb.Append(']'); return;
        }
        sb.Append(o.GetType().FullName).Append('(');
        foreach (var f in o.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
            sb.Append(f.Name).Append('='); Dump(f.GetValue(o), sb, depth + 1); sb.Append(' ');
        }
        sb.Append(')');
    }
}
