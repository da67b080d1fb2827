# The folders are fixed rather than configurable, because the game finds its assets from its own
# place.
install(TARGETS tarvo-kitchen RUNTIME DESTINATION bin)
install(TARGETS tarvo_audio tarvo_http tarvo_video LIBRARY DESTINATION lib/tarvo-kitchen)
install(DIRECTORY ${TARVO_ASSET_DIR} DESTINATION share)

configure_file(packaging/application.desktop.in ${TARVO_APPLICATION_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TARVO_APPLICATION_ID}.desktop DESTINATION share/applications)
install(FILES ${TARVO_ASSET_DIR}/icon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME ${TARVO_APPLICATION_ID}.png)

install(FILES README.md DESTINATION share/doc/tarvo-kitchen)
foreach(package fonts-quicksand fonts-mplus fonts-noto-color-emoji)
    install(FILES /usr/share/doc/${package}/copyright
        DESTINATION share/doc/tarvo-kitchen/licenses RENAME ${package}.txt)
endforeach()
