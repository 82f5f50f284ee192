#!/usr/bin/python3
"""Pictures of the pre-label windows on the demo database, taken the way an
operator would open them: erp-host on a virtual X server, a line and a port
chosen, "Etiqueta Produto" refreshed with a product ticked and its label in
"Visualizar", "Etiqueta Quantidade" with two rows typed, the station's label
log "Etiquetas impressas", on a 1024x768 screen
(the smallest the stations have). Nothing is printed.

usage: pictures.py FOLDER ERP_HOST [ARGUMENTS...]   (the demo's PG* in the environment)
"""

import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop  # noqa: E402


def picture(desktop, window, file):
    import accessible as ax
    desktop.picture(file, ax.extents(window))
    print(f"picture: {file}")


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    # The host runs in a scratch folder (no "PORT.INI" of the checkout): files
    # named relative to here are passed by their full path.
    folder = sys.argv[1]
    host = [os.path.abspath(a) if os.path.isfile(a) else a for a in sys.argv[2:]]
    os.makedirs(folder, exist_ok=True)
    work = tempfile.mkdtemp(prefix="pl-pictures-")
    try:
        with Desktop(1024, 768) as desktop:
            import accessible as ax  # the buses are up: see desktop.py
            from hostscreen import LOG, PREVIEW, PRODUCT, QUANTITY, HostScreen
            screen = HostScreen(desktop, host, cwd=work)
            screen.set_port("LPT1")
            picture(desktop, screen.main, os.path.join(folder, "pre-etiqueta.png"))

            products = screen.open_window("Etiqueta Produto", PRODUCT)
            screen.refresh_products(products)
            screen.tick(products, "1001")  # with its box sizes from earlier days
            picture(desktop, products, os.path.join(folder, "pre-etiqueta-produto.png"))
            screen.press(products, "Visualizar")
            preview = ax.window(screen.app, PREVIEW)
            picture(desktop, preview, os.path.join(folder, "visualizar-etiqueta.png"))
            screen.close(preview, PREVIEW, "&Fechar")
            screen.close(products, PRODUCT)

            quantity = screen.open_window("Etiqueta Quantidade", QUANTITY)
            screen.type_quantity_rows(quantity, [(12, 3), (6, 1)])
            picture(desktop, quantity, os.path.join(folder, "pre-etiqueta-quantidade.png"))
            screen.close(quantity, QUANTITY)

            log = screen.open_window("Etiquetas impressas", LOG)
            picture(desktop, log, os.path.join(folder, "etiquetas-impressas.png"))
            screen.close(log, LOG)
            return screen.quit()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
