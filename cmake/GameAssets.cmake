# What every program carries inside itself, whatever its host: the program icon in each
# of its sizes, and a game's pictures, each at 1x and at 2x (NAME.jpg and NAME@2x.jpg).
# A host's add_game_program() embeds them in its own way.
# GAME_ICON_SIZES are the sizes of the PNGs; the Windows icon (GAME_ICON_ICO) holds 16, 20,
# 24, 32, 40, 48, 64 and 256 pixels, all drawn by tools/picturegen.
set(GAME_ICON_SIZES 16 32 48 64 128 256)
set(GAME_ICON_ICO ${PROJECT_SOURCE_DIR}/desktop/icons/app.ico)

# The PNG of the icon at SIZE pixels.
function(game_icon_png out size)
    set(${out} ${PROJECT_SOURCE_DIR}/desktop/icons/hicolor/${size}x${size}/apps/app.png
        PARENT_SCOPE)
endfunction()

# The files of the pictures NAMES in DIR, 1x and 2x of each.
function(game_picture_files out dir)
    set(files)
    foreach(name IN LISTS ARGN)
        list(APPEND files ${dir}/${name}.jpg ${dir}/${name}@2x.jpg)
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()
