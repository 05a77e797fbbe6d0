"""Act pictures, shared by the scene scripts.

Where a frame's state has no picture of its own (its scene told it in a caption strip), the
frame gets one: a picture child named act_<frame>, on that frame only, below the zones, taking
no presses, drawn over whatever it replaces. Its drawing is composed in stage coordinates and
cut out of the stage at the act's rectangle, so it meets the pictures around it exactly.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import cartoon as c  # noqa: E402


def cut(clip, name, rect, parts):
    """Writes the part of the stage under rect (x, y, w, h) as art/<clip>/<name>.svg."""
    x, y, w, h = rect
    body = parts if isinstance(parts, str) else "".join(parts)
    return c.write(f"{clip}/{name}.svg", w, h, [c.at(-x, -y, [body])])


def named(name):
    return lambda child: child.get("name") == name


def placed(rect):
    return lambda child: child.get("picture") == list(rect)


class Acts:
    """The act pictures of one clip file, each placed above the ones placed before it."""

    def __init__(self, file, clip):
        self.file = file  # a cartoon.ClipFile
        self.clip = clip
        self._last = {}

    def act(self, frame, rect, parts, after, symbol=None):
        """The picture of a frame that had none: named act_<frame>, on that frame only, placed
        just above the child named or matched by after (and above the acts placed before)."""
        symbol = symbol or self.clip
        children = self.file.symbol(symbol)["children"]
        name = f"act_{frame}"
        drawing = cut(self.clip, name, rect, parts)
        child = next((ch for ch in children if ch.get("name") == name), None)
        if child is None:
            child = {"picture": list(rect), "name": name, "frames": frame, "color": "#ffffff",
                     "label": "", "mouse": False}
            anchor = self._last.get(symbol)
            if anchor is None:
                anchor = next(i for i, ch in enumerate(children) if after(ch))
            children.insert(anchor + 1, child)
        child["picture"] = list(rect)
        child["drawing"] = drawing
        self._last[symbol] = children.index(child)
        return drawing
