#!/usr/bin/python3
"""The operator's typical request, start to finish, on the real erp-host
under a virtual X server, worked with synthetic mouse and key input: choose a
line and a port that is a file, "Etiqueta Produto", refresh, tick a product,
print, confirm, "Impressão finalizada", close and see the summary change;
then print by quantity; the same request by keyboard alone; a port that
fails (one message, no pre-label row); a large run on a printer that takes
nothing, stopped. The labels are read back from the port file and the
pre-label rows from the database.

usage: operator_e2e.py ERP_HOST MODULE   (PG* and TOREL_ROLE_PASSWORD_FILE
in the environment, as the test fixture sets them)
"""

import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))

from desktop import Desktop, DesktopError, wait_for  # noqa: E402

LINE_BY_PRODUCT = "Linha B - Desossa Dianteiro"  # numeric ids, text layout 1
LINE_BY_QUANTITY = "Linha A - Desossa Traseiro"  # uses quantity pre-labels, ZPL layout 3
PRODUCT = "2003"  # planned today on line B, 25 boxes
LABELS = 2


def sql(query, *params):
    """Rows of a query run as the database's superuser, fields split."""
    args = ["psql", "-X", "-A", "-t", "-F", "\t", "-v", "ON_ERROR_STOP=1",
            "-U", os.environ.get("PRELABEL_PGSUPERUSER", "postgres"), "-d", os.environ.get("PGDATABASE", "torel")]
    for i, p in enumerate(params, 1):
        args += ["-v", f"p{i}={p}"]
    out = subprocess.run(args, input=query, capture_output=True, text=True, check=True, timeout=30)
    return [line.split("\t") for line in out.stdout.splitlines() if line]


def pre_labels_today():
    return sql("SELECT e.id_pre_etiqueta, e.usuario_criacao, coalesce(e.pecas::text, 'null'),"
               " coalesce(e.id_alfa, 'null') FROM torel_pcp.pre_etiqueta e"
               " JOIN torel_ven.produto p ON p.sequencial_produto = e.sequencial_produto"
               " WHERE e.id_linha_producao = 2 AND p.codigo_produto = :'p1'"
               " AND e.data_criacao >= current_date ORDER BY 1", PRODUCT)


class FifoPort:
    """The port file: a named pipe read the way a printer reads its device,
    so that every label reaches the test (a plain file keeps only the last
    one: each label opens the port anew and truncates it). A printer that
    stops taking data is the pipe held full: hold() stops reading and fills
    it, release() reads on and drops the filling."""

    def __init__(self, path):
        self.path = path
        os.mkfifo(path, 0o600)
        # Read-write, so that the pipe never reports an end between labels.
        self._fd = os.open(path, os.O_RDWR | os.O_NONBLOCK)
        self._bytes = bytearray()
        self._lock = threading.Lock()  # held by the reader while it reads
        self._held = threading.Event()
        self._filling = 0
        self._stop = False
        self._reader = threading.Thread(target=self._drain, daemon=True)
        self._reader.start()

    def _drain(self):
        while not self._stop:
            ready, _, _ = select.select([self._fd], [], [], 0.05)
            with self._lock:
                if not ready or self._held.is_set():
                    continue
                try:
                    chunk = os.read(self._fd, 65536)
                except BlockingIOError:
                    continue
                dropped = min(self._filling, len(chunk))
                self._filling -= dropped
                self._bytes += chunk[dropped:]

    def hold(self):
        with self._lock:
            self._held.set()
            for size in (65536, 1):  # to the last byte: a partly free pipe still takes a label
                while True:
                    try:
                        self._filling += os.write(self._fd, b"\0" * size)
                    except BlockingIOError:
                        break

    def release(self):
        self._held.clear()

    def received(self):
        with self._lock:
            return bytes(self._bytes)

    def close(self):
        self._stop = True
        self._reader.join(5)
        os.close(self._fd)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def step(text):
    print(f"-- {text}", flush=True)


def check_printed(before_rows, printer):
    """LABELS new pre-label rows of the operator, ids consecutive, each on the port."""
    new_rows = [r for r in pre_labels_today() if r not in before_rows]
    check(len(new_rows) == LABELS, f"{len(new_rows)} new pre-label rows, expected {LABELS}: {new_rows}")
    ids = [int(r[0]) for r in new_rows]
    check(ids == list(range(ids[0], ids[0] + LABELS)), f"ids not consecutive: {ids}")
    for row in new_rows:
        check(row[1:] == ["operador", "null", "null"], f"pre-label row {row}")
    wait_for(lambda: all(f" {i} ".encode() in printer.received() for i in ids), f"labels {ids} on the port")


def typical_request(screen, printer):
    port = printer.path
    import accessible as ax
    from hostscreen import PRODUCT as PRODUCT_WINDOW, QUANTITY

    step("choose the line and a port that is a file")
    screen.choose_line(LINE_BY_PRODUCT)
    screen.set_port(port)

    def summary_generated():
        for row in screen.rows(screen.main):
            if PRODUCT in row:
                return int(row[row.index(PRODUCT) + 3].replace(".", "") or 0)  # "Geradas Hoje"
        return 0
    before_rows = pre_labels_today()
    before_summary = summary_generated()
    check(before_summary == len(before_rows), f"summary {before_summary} != rows {len(before_rows)}")

    step('"Etiqueta Produto": refresh, tick a product, set "Gerar"')
    products = request(screen, LABELS)

    step("print, confirm, \"Impressão finalizada\"")
    screen.print_all(products)
    check(ax.text(screen.cell(products, "Produto", PRODUCT, "Impressos")) == str(LABELS), "Impressos")

    step("the pre-label rows and their labels on the port")
    check_printed(before_rows, printer)

    step("close: the summary counts the new pre-labels")
    screen.close(products, PRODUCT_WINDOW)
    wait_for(lambda: summary_generated() == before_summary + LABELS,
             f"'Geradas Hoje' of {PRODUCT} to become {before_summary + LABELS}")

    step('"Etiqueta Quantidade" on a line that uses it: rows (12, 3) and (6, 1)')
    screen.choose_line(LINE_BY_QUANTITY)
    printed = len(printer.received())
    quantity = screen.open_window("Etiqueta Quantidade", QUANTITY)
    screen.type_quantity_rows(quantity, [(12, 3), (6, 1)])
    screen.print_all(quantity)
    wait_for(lambda: [r[2] for r in screen.rows(quantity)] == ["Impresso", "Impresso"], "both rows 'Impresso'")
    labels = wait_for(lambda: (lambda b: b if b.count(b"^XZ") >= 2 else None)(printer.received()[printed:]),
                      "two quantity labels on the port")
    text = labels.decode("utf-8", "replace")
    for pieces, count in ((12, 3), (6, 1)):
        check(f"Peças por caixa: {pieces}^FS" in text and f"Quantidade: {count} " in text,
              f"label ({pieces}, {count}) not on the port:\n{text}")
    screen.close(quantity, QUANTITY)


def keyboard_request(screen, printer):
    import accessible as ax
    from hostscreen import PRODUCT as PRODUCT_WINDOW

    step("the typical request by keyboard alone")
    screen.choose_line(LINE_BY_PRODUCT)
    before_rows = pre_labels_today()
    with screen.keys_only():
        keys = screen.desktop.keys
        keys("F6")  # "Etiqueta Produto"
        products = ax.window(screen.app, PRODUCT_WINDOW)
        wait_for(lambda: ax.is_focused(ax.find(products, ("text",), None, "the margin")), "the margin focused")
        keys("Return")  # the margin as it stands refreshes the list
        wait_for(lambda: any(any(cell for cell in row) for row in screen.rows(products)), "the product list")
        tick = screen.key_to_cell(products, "Produto", PRODUCT, "")
        keys("space")
        wait_for(lambda: ax.is_checked(tick), f"product {PRODUCT} ticked")
        screen.key_to_cell(products, "Produto", PRODUCT, "Gerar")
        screen.desktop.type(str(LABELS))
        keys("Return")
        wait_for(lambda: ax.text(screen.cell(products, "Produto", PRODUCT, "Gerar")) == str(LABELS),
                 f"Gerar of {PRODUCT} typed")
        keys("ctrl+p")
        screen.answer_by_key(rf"Imprimir {LABELS} etiquetas de {PRODUCT} .* em .*\?", "Return")
        screen.answer_by_key(r"Impressão finalizada", "Return")
        check(ax.text(screen.cell(products, "Produto", PRODUCT, "Impressos")) == str(LABELS), "Impressos")
        keys("Escape")
        ax.gone(screen.app, PRODUCT_WINDOW)
    check_printed(before_rows, printer)


def request(screen, count):
    """"Etiqueta Produto" refreshed, the product ticked, "Gerar" set."""
    import accessible as ax
    from hostscreen import PRODUCT as PRODUCT_WINDOW
    products = screen.open_window("Etiqueta Produto", PRODUCT_WINDOW)
    screen.refresh_products(products)
    screen.tick(products, PRODUCT)
    screen.set_cell(products, "Produto", PRODUCT, "Gerar", str(count))
    check(ax.text(screen.cell(products, "Produto", PRODUCT, "Impressos")) == "0", "Impressos before the run")
    return products


def failing_port(screen, work):
    import accessible as ax
    from hostscreen import OK, PRODUCT as PRODUCT_WINDOW, YES

    step("a port that fails: one message, no pre-label row")
    port = os.path.join(work, "sem-pasta", "etiquetas.prn")
    screen.set_port(port)
    before_rows = pre_labels_today()
    products = request(screen, LABELS)
    screen.press(products, "&Imprimir")
    screen.answer(r"Imprimir \d+ etiquetas? .* ?em .*\?", YES)
    box, shown = ax.message_box(screen.app, rf"porta {re.escape(port)}")  # the engine's message
    others = [ax.name(w) for w in ax.children(screen.app)
              if ax.role(w) in ("dialog", "alert") and ax.is_showing(w) and w != box]
    check(not others, f"more than one message: {others}")
    screen.answer(re.escape(shown), OK)
    check(ax.text(screen.cell(products, "Produto", PRODUCT, "Impressos")) == "0", "Impressos after the refusal")
    check(pre_labels_today() == before_rows, "a pre-label row written for a port that failed")
    screen.close(products, PRODUCT_WINDOW)  # a second message would hold the window open


def stopped_run(screen, printer):
    import accessible as ax
    from hostscreen import PRODUCT as PRODUCT_WINDOW, YES, OK

    step("a large run on a printer that takes nothing, stopped")
    screen.set_port(printer.path)
    before_rows = pre_labels_today()
    products = request(screen, 200)
    printed = len(printer.received())
    printer.hold()
    screen.press(products, "&Imprimir")
    screen.answer(r"Imprimir 200 etiquetas", YES)  # "Atenção": above "Sugerido"
    progress = ax.window(screen.app, "Imprimindo")
    wait_for(lambda: len(pre_labels_today()) > len(before_rows), "the run's first pre-label")
    screen.desktop.keys("Escape")
    stop = ax.find(progress, ("push button",), "&Parar")
    wait_for(lambda: not ax.is_enabled(stop), "Escape to stop the run")
    printer.release()
    box, shown = ax.message_box(screen.app, r"Etiquetas impressas: \d+ de 200\.")
    check("Impressão interrompida pelo operador" in shown, f"the stop not named: {shown!r}")
    screen.answer(re.escape(shown), OK)
    sent = int(re.search(r"Etiquetas impressas: (\d+) de 200", shown).group(1))
    new_rows = [r for r in pre_labels_today() if r not in before_rows]
    labels = printer.received()[printed:]
    check(0 < sent < 20, f"{sent} labels printed of a run stopped at once")
    check(len(new_rows) == sent == labels.count(b"PRE-ETIQUETA"),
          f"{len(new_rows)} pre-label rows, {sent} printed, {labels.count(b'PRE-ETIQUETA')} labels on the port")
    check(all(f" {r[0]} ".encode() in labels for r in new_rows), "a pre-label row without its label")
    check(ax.text(screen.cell(products, "Produto", PRODUCT, "Impressos")) == str(sent), "Impressos")
    screen.close(products, PRODUCT_WINDOW)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    host, module = sys.argv[1:]
    work = tempfile.mkdtemp(prefix="pl-e2e-")
    printer = FifoPort(os.path.join(work, "etiquetas.prn"))
    os.environ["PRELABEL_SETTINGS"] = os.path.join(work, "prelabel.ini")  # none: the defaults
    before = {r[0] for r in pre_labels_today()}  # the run leaves the database as it found it
    start = time.monotonic()
    with Desktop() as desktop:
        from hostscreen import HostScreen
        screen = None
        try:
            screen = HostScreen(desktop, [host, "--module", module], cwd=work)
            typical_request(screen, printer)
            keyboard_request(screen, printer)
            failing_port(screen, work)
            stopped_run(screen, printer)
            step("close the main window: the host ends by itself")
            status = screen.quit()
            check(status == 0, f"erp-host ended with status {status}")
        except (AssertionError, DesktopError, subprocess.SubprocessError):
            traceback.print_exc()
            if screen is not None:
                import accessible as ax
                print("\n".join(ax.describe(screen.app)), file=sys.stderr)
            print(f"the port file and the host's folder are kept: {work}", file=sys.stderr)
            work = None
            shot = os.path.abspath("operator_e2e-failure.png")
            try:
                desktop.picture(shot)
                print(f"picture of the screen: {shot}", file=sys.stderr)
            except Exception:
                pass
            return 1
        finally:
            printer.close()
            created = [r[0] for r in pre_labels_today() if r[0] not in before]
            if created:
                sql("DELETE FROM torel_pcp.pre_etiqueta WHERE id_pre_etiqueta = ANY (string_to_array(:'p1', ',')::bigint[])",
                    ",".join(created))
            if work:
                shutil.rmtree(work, ignore_errors=True)
    print(f"operator_e2e: the typical request done in {time.monotonic() - start:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
