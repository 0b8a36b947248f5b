# The program finds its data in share/airline beside its own folder, under any prefix.
install(TARGETS airline RUNTIME DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/airline PATTERN tools EXCLUDE)
install(FILES packaging/airline.desktop DESTINATION share/applications)
install(FILES data/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME airline.svg)
