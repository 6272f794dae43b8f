# Puts everything that the game reads into assets/ beside the executable.
find_file(BLORVIK_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)

function(copy_asset source name)
    set(copy ${PROJECT_BINARY_DIR}/assets/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMENT "Copying ${name}")
    set(asset_copies ${asset_copies} ${copy} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
list(FILTER assets EXCLUDE REGEX "^audio/sources/")
foreach(asset ${assets})
    copy_asset(${PROJECT_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()
copy_asset(${BLORVIK_FONT} fonts/Dosis-ExtraBold.otf)
add_custom_target(blorvik_assets DEPENDS ${asset_copies})
