"""The widgets of a program on the accessibility bus, found by role and name
the way an operator finds them by sight, and worked with the desktop's
synthetic mouse and keys. Import after the Desktop has started: pyatspi
connects to the buses named in the environment when it is imported."""

import re

import pyatspi

from desktop import wait_for

WINDOW_ROLES = ("frame", "window", "dialog", "alert", "filler")


def children(node):
    try:
        count = node.childCount
    except Exception:  # a widget that went away while we looked
        return []
    out = []
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            child = None
        if child is not None:
            out.append(child)
    return out


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def description(node):
    try:
        return node.description or ""
    except Exception:
        return ""


def label(node):
    """What names a widget for the operator: its caption, or for a picture
    button its hint."""
    return name(node) or description(node)


def plain(caption):
    """A caption without its mnemonic marker: "&Imprimir" -> "Imprimir"."""
    return caption.replace("&&", "\0").replace("&", "").replace("\0", "&")


def matches(node, roles, pattern):
    if roles and role(node) not in roles:
        return False
    if pattern is None:
        return True
    if isinstance(pattern, re.Pattern):
        return bool(pattern.fullmatch(plain(label(node))))
    return plain(label(node)) == plain(pattern)


def find_all(root, roles=(), pattern=None, depth=40, showing=True):
    """The nodes under root of one of the roles whose name matches, in tree
    order; with showing, only those on the screen."""
    found = []
    stack = [(root, 0)]
    while stack:
        node, level = stack.pop()
        if node is not root and matches(node, roles, pattern):
            if not showing or is_showing(node):
                found.append(node)
        if level < depth:
            stack.extend((c, level + 1) for c in reversed(children(node)))
    return found


def find(root, roles=(), pattern=None, what=None, timeout=None):
    """The first node matching, polled until it appears."""
    what = what or f"{'/'.join(roles) or 'widget'} {pattern!r}"
    args = {} if timeout is None else {"timeout": timeout}
    return wait_for(lambda: next(iter(find_all(root, roles, pattern)), None), what, **args)


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:  # a widget that went away while we looked
        return False


def is_showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def is_enabled(node):
    return has_state(node, pyatspi.STATE_ENABLED)


def is_focused(node):
    return has_state(node, pyatspi.STATE_FOCUSED)


def is_selected(node):
    return has_state(node, pyatspi.STATE_SELECTED)


def is_checked(node):
    return has_state(node, pyatspi.STATE_CHECKED)


def text(node):
    try:
        return node.queryText().getText(0, -1)
    except Exception:
        return name(node)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def application(app_name, timeout=None):
    desktop = pyatspi.Registry.getDesktop(0)
    args = {} if timeout is None else {"timeout": timeout}
    return wait_for(lambda: next((a for a in children(desktop) if name(a) == app_name), None),
                    f"application {app_name} on the accessibility bus", **args)


def window(app, title, timeout=None):
    """A top-level window of app, by its title, once it is on the screen."""
    args = {} if timeout is None else {"timeout": timeout}
    return wait_for(lambda: next((w for w in children(app)
                                  if role(w) in WINDOW_ROLES and matches(w, (), title) and is_showing(w)),
                                 None), f"window {title!r}", **args)


def gone(app, title, timeout=None):
    """Waits until no window of app with that title is on the screen."""
    args = {} if timeout is None else {"timeout": timeout}
    wait_for(lambda: not any(role(w) in WINDOW_ROLES and matches(w, (), title) and is_showing(w)
                             for w in children(app)), f"window {title!r} to close", **args)


def message_box(app, text_pattern, timeout=None):
    """A message box on the screen whose text matches; gives (box, its text)."""
    def probe():
        for w in children(app):
            if role(w) not in WINDOW_ROLES or not is_showing(w):
                continue
            for label in find_all(w, ("label", "text", "static")):
                shown = text(label)
                if re.search(text_pattern, shown):
                    return w, shown
        return None
    args = {} if timeout is None else {"timeout": timeout}
    return wait_for(probe, f"message {text_pattern!r}", **args)


def table_cells(table):
    """The rows of a grid as lists of cell texts, group title rows included."""
    try:
        t = table.queryTable()
    except NotImplementedError:
        t = None
    rows = []
    if t is not None:
        for r in range(t.nRows):
            row = []
            for c in range(t.nColumns):
                cell = t.getAccessibleAt(r, c)
                row.append(text(cell) if cell is not None else "")
            rows.append(row)
    return rows


def describe(root, depth=12, indent=0, out=None):
    """The tree under root as text, one node a line (for a failing step's log)."""
    out = [] if out is None else out
    out.append(f"{'  ' * indent}{role(root)} {name(root)!r}")
    if indent < depth:
        for c in children(root):
            describe(c, depth, indent + 1, out)
    return out
