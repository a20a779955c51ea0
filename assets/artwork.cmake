# Artwork compiled into the program: the program reads no data files.
set(ZANTOR_ARTWORK_FILES
        ${CMAKE_CURRENT_LIST_DIR}/charts/foot-right-sole.svg
        ${CMAKE_CURRENT_LIST_DIR}/charts/foot-left-sole.svg
        ${CMAKE_CURRENT_LIST_DIR}/charts/foot-sides.svg
        ${CMAKE_CURRENT_LIST_DIR}/charts/hands.svg
        ${CMAKE_CURRENT_LIST_DIR}/charts/hands-callouts.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/01-concentration1.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/02-concentration2.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/03-decision-making.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/04-clearthinking.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/05-discrimination.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/06-creativethinking.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/07-tolerance.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/08-freshenergy.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/09-headaches.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/10-friendships.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/11-memory1.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/12-memory2.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/13-metabolism.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/14-vitality1.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/15-vitality2.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/16-circulation.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/17-creativity.svg
        ${CMAKE_CURRENT_LIST_DIR}/techniques/18-energyflow.svg
)
# Drawn into pixels at build time instead (see tools/rasterize_icons.cpp).
set(ZANTOR_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/icons/zantor-reflexology.svg)
set(ZANTOR_POINTER_SVG ${CMAKE_CURRENT_LIST_DIR}/icons/hand-pointer.svg)
