# Writes PICTURES/index.txt for the drawings in the file LIST. A line is, in pixels from the top left corner:
#   name  width height  left top right bottom (the nine-slice border)  x y (the pivot, when it is not the middle)

# Sets `result` to the `count` numbers of an attribute of the root element, or to `fallback`.
function(read_numbers result drawing root attribute count fallback)
    set(${result} "${fallback}" PARENT_SCOPE)
    if(root MATCHES "${attribute}=[\"']([^\"']*)[\"']")
        string(REGEX MATCHALL "[^ ,]+" numbers "${CMAKE_MATCH_1}")
        list(LENGTH numbers length)
        list(JOIN numbers " " text)
        if(NOT length EQUAL count OR NOT text MATCHES "^[-0-9. ]+$")
            message(FATAL_ERROR "${ART}/${drawing}: ${attribute} needs ${count} numbers")
        endif()
        set(${result} " ${text}" PARENT_SCOPE)
    endif()
endfunction()

file(READ ${LIST} drawings)
string(STRIP "${drawings}" drawings)
set(index "")
foreach(drawing ${drawings})
    string(REGEX REPLACE "\\.svg$" "" name ${drawing})
    if(name MATCHES " ")
        message(FATAL_ERROR "${ART}/${drawing}: the name of a picture cannot hold a space")
    endif()

    # A PNG file has its width and height in bytes 16 to 23.
    file(READ ${PICTURES}/${name}.png size OFFSET 16 LIMIT 8 HEX)
    math(EXPR width "0x${size} >> 32")
    math(EXPR height "0x${size} & 0xffffffff")

    file(READ ${ART}/${drawing} head LIMIT 2000)
    string(REGEX MATCH "<svg[^>]*>" root "${head}")
    read_numbers(slice ${drawing} "${root}" data-slice 4 " 0 0 0 0")
    read_numbers(pivot ${drawing} "${root}" data-pivot 2 "")
    string(APPEND index "${name} ${width} ${height}${slice}${pivot}\n")
endforeach()
file(WRITE ${PICTURES}/index.txt "${index}")
