\ libre.lp with a variable x3 >= -1 added: its column and the form's
\ constants shifted by its bound; the optimum (-2, 0, 6), z = 10.
max -2 x1 + x2 + x3
st
  c1: x1 + x2 + x3 <= 4
  c2: -x1 + x2 <= 2
bounds
  x1 free
  x3 >= -1
end
