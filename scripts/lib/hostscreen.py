"""erp-host's pre-label windows as the operator works them: choose a line and
a port, open "Etiqueta Produto" or "Etiqueta Quantidade", refresh, tick, type,
print and close, with the mouse and the keyboard on a virtual desktop. Shared
by the end-to-end test and the demo's pictures."""

import contextlib
import re

import accessible as ax
from desktop import DesktopError, wait_for

MAIN = "Pré Etiqueta"
PRODUCT = "Pré Etiqueta Produto"
QUANTITY = "Pré Etiqueta Quantidade"
PREVIEW = "Visualizar Etiqueta"
LOG = "Etiquetas impressas"
YES = re.compile(r"(Yes|Sim)")
OK = re.compile(r"(OK|Ok)")


class KeysOnly:
    """The desktop with its keyboard alone: any other input is a failure of
    the step that asked for it."""

    def __init__(self, desktop):
        self._desktop = desktop

    def keys(self, *keys):
        self._desktop.keys(*keys)

    def type(self, text):
        self._desktop.type(text)

    def __getattr__(self, name):
        raise AssertionError(f"desktop.{name} used where only the keyboard may be")


class HostScreen:
    def __init__(self, desktop, host_args, cwd):
        self.desktop = desktop
        self.host = desktop.start(host_args, cwd=cwd)
        self.app = wait_for(lambda: self._app_or_exit(), "erp-host on the accessibility bus")
        self.main = ax.window(self.app, MAIN)

    def _app_or_exit(self):
        if self.host.poll() is not None:
            raise DesktopError(f"erp-host ended early with status {self.host.returncode}")
        try:
            return ax.application("erp-host", timeout=0.5)
        except DesktopError:
            return None

    # Mouse and keys on widgets.

    def click(self, node):
        x, y = ax.centre(node)
        self.desktop.click(x, y)

    def double_click(self, node):
        x, y = ax.centre(node)
        self.desktop.xdotool("mousemove", "--sync", str(x), str(y), "click", "--repeat", "2", "1")

    def button(self, window, caption):
        """A push button (tool bar or picture button) on the window, enabled."""
        pattern = caption if isinstance(caption, re.Pattern) else re.compile(re.escape(ax.plain(caption)))
        node = ax.find(window, ("push button", "toggle button"), pattern, f"button {caption!r}")
        wait_for(lambda: ax.is_enabled(node), f"button {caption!r} to be enabled")
        return node

    @contextlib.contextmanager
    def keys_only(self):
        """Within, the screen's helpers may send keys and nothing else."""
        desktop = self.desktop
        self.desktop = KeysOnly(desktop)
        try:
            yield
        finally:
            self.desktop = desktop

    def press(self, window, caption):
        self.click(self.button(window, caption))

    def answer(self, text_pattern, button):
        """Waits for a message box whose text matches and presses one of its buttons."""
        box, shown = ax.message_box(self.app, text_pattern)
        self.press(box, button)
        wait_for(lambda: not ax.is_showing(box) or box not in ax.children(self.app),
                 f"message {shown!r} to close")
        return shown

    def answer_by_key(self, text_pattern, key):
        """Waits for a message box whose text matches and answers it with a key."""
        box, shown = ax.message_box(self.app, text_pattern)
        self.desktop.keys(key)
        wait_for(lambda: not ax.is_showing(box) or box not in ax.children(self.app),
                 f"message {shown!r} to close on {key}")
        return shown

    # The main window.

    def choose_line(self, line):
        combo = self.combo(self.main, editable=False)
        if ax.name(combo) == line:
            return
        self.click(combo)
        item = ax.find(self.app, ("list item", "menu item"), line, f"line {line!r} in the list")
        self.click(item)
        wait_for(lambda: ax.name(combo) == line or ax.text(combo) == line, f"line {line!r} chosen")

    def combo(self, window, editable):
        def probe():
            for combo in ax.find_all(window, ("combo box",)):
                has_text = bool(ax.find_all(combo, ("text", "entry"), depth=2))
                if has_text == editable:
                    return combo
            return None
        return wait_for(probe, "the port box" if editable else "the line list")

    def set_port(self, port):
        combo = self.combo(self.main, editable=True)
        entry = ax.find_all(combo, ("text", "entry"), depth=2)[0]
        self.click(entry)
        self.desktop.keys("ctrl+a")
        self.desktop.type(port)
        wait_for(lambda: ax.text(entry) == port, f"port {port!r} typed")

    def grid(self, window):
        return ax.find(window, ("tree table", "table", "tree"), None, "the grid")

    def rows(self, window):
        return ax.table_cells(self.grid(window))

    def open_window(self, command, title):
        self.press(self.main, command)
        return ax.window(self.app, title)

    def close(self, window, title, command="&Sair"):
        self.press(window, command)
        ax.gone(self.app, title)

    def quit(self, timeout=30):
        """Closes the main window; the host then ends by itself."""
        self.close(self.main, MAIN)
        return self.host.wait(timeout)

    # Cells of a grid, found by the text of another cell of their row.

    def cell(self, window, key_column, key, column):
        grid = self.grid(window)
        table = grid.queryTable()
        names = [table.getColumnDescription(c) for c in range(table.nColumns)]
        k, c = names.index(key_column), names.index(column)
        for r in range(table.nRows):
            if ax.text(table.getAccessibleAt(r, k)) == key:
                return table.getAccessibleAt(r, c)
        raise DesktopError(f"no row with {key_column} {key!r}: {self.rows(window)}")

    def current_cell(self, window):
        """(row, column) of the grid's current cell, or None."""
        table = self.grid(window).queryTable()
        for r in range(table.nRows):
            for c in range(table.nColumns):
                cell = table.getAccessibleAt(r, c)
                if cell is not None and ax.is_focused(cell):
                    return r, c
        return None

    def _key_until(self, key, where, arrived, what):
        """Presses key, each time once the last press has moved `where`, until
        `arrived` holds; as many presses as the grid has cells at most."""
        for _ in range(200):
            if arrived():
                return
            before = where()
            self.desktop.keys(key)
            wait_for(lambda: where() != before, f"{key} to move, towards {what}")
        raise DesktopError(f"{what}: not reached with {key}")

    def key_to_cell(self, window, key_column, key, column):
        """Reaches a cell of the grid with the keyboard: Tab into the grid, the
        down arrow to the row, the right arrow to the column."""
        grid = self.grid(window)
        table = grid.queryTable()
        names = [table.getColumnDescription(c) for c in range(table.nColumns)]
        k, c = names.index(key_column), names.index(column)
        what = f"{column} of {key}"
        self._key_until("Tab", lambda: [ax.is_focused(n) for n in ax.find_all(window)],
                        lambda: ax.is_focused(grid), "the grid")
        cell = lambda: self.current_cell(window)  # noqa: E731
        self._key_until("Down", cell, lambda: ax.text(table.getAccessibleAt(cell()[0], k)) == key, what)
        self._key_until("Right", cell, lambda: cell()[1] == c, what)
        return table.getAccessibleAt(cell()[0], c)

    def refresh_products(self, product_window):
        self.press(product_window, "Atualizar")
        wait_for(lambda: any(any(cell for cell in row) for row in self.rows(product_window)),
                 "the product list")

    def tick(self, product_window, code):
        """Ticks a product: its tick cell chosen with the mouse (to the right of
        the box, which a click would toggle), then the space bar."""
        tick = self.cell(product_window, "Produto", code, "")
        x, y, w, h = ax.extents(tick)
        self.desktop.click(x + w - 3, y + h // 2)
        wait_for(lambda: ax.is_focused(tick) or ax.is_selected(tick), f"the tick cell of {code} chosen")
        self.desktop.keys("space")
        wait_for(lambda: ax.is_checked(tick), f"product {code} ticked")

    def set_cell(self, window, key_column, key, column, value):
        cell = self.cell(window, key_column, key, column)
        self.double_click(cell)
        self.desktop.keys("ctrl+a")
        self.desktop.type(value)
        self.desktop.keys("Return")
        wait_for(lambda: ax.text(self.cell(window, key_column, key, column)) == value,
                 f"{column} of {key} set to {value}")

    def print_all(self, window):
        """"&Imprimir", confirmed; gives the text of the closing message."""
        self.press(window, "&Imprimir")
        self.answer(r"Imprimir \d+ etiquetas? .* ?em .*\?", YES)
        return self.answer(r"Impressão finalizada", OK)

    def type_quantity_rows(self, quantity_window, rows):
        """Types rows of pieces and count into the quantity grid: each value
        ended with Enter, the right arrow to the count, the down arrow to store
        the row (and the next down arrow starts another row)."""
        for i, (pieces, count) in enumerate(rows):
            if i:
                self.desktop.keys("Down")
            self.desktop.type(str(pieces))
            self.desktop.keys("Return", "Right")
            self.desktop.type(str(count))
            self.desktop.keys("Return", "Down")
        wait_for(lambda: len(self.rows(quantity_window)) == len(rows)
                 and all(r[2] == "Não enviado" for r in self.rows(quantity_window)),
                 f"{len(rows)} rows stored")
